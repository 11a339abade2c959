"""The asset bake: runs the declarations under assets/, checks them, and makes the files that changed."""

from pathlib import Path

PACKAGE = Path(__file__).resolve().parent
ASSETS = PACKAGE.parents[1] / "assets"
