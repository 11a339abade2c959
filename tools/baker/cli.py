"""The command line. It runs on every build, so nothing heavy is imported until a source is known to have changed."""

import argparse
import sys
from pathlib import Path

from . import ASSETS, PACKAGE
from .output import OutputFolder, fingerprint


def parse_arguments():
    parser = argparse.ArgumentParser(prog="bake", description="Bakes the assets into a resource folder.")
    parser.add_argument("out", type=Path, metavar="OUT_DIR")
    parser.add_argument("--assets", type=Path, default=ASSETS, metavar="DIR", help="the sources (default: assets/)")
    parser.add_argument("--contact", nargs=2, metavar=("REGEX", "FILE"),
                        help="also draw the pictures whose name or sheet matches on one page")
    return parser.parse_args()


def main():
    arguments = parse_arguments()
    with OutputFolder(arguments.out) as out:
        sources = fingerprint(arguments.assets, ASSETS / "kit", PACKAGE)
        if out.is_current(sources) and not arguments.contact:
            return 0

        sys.path[:0] = [str(arguments.assets), str(ASSETS)]
        from kit.catalogue import AssetError
        from .build import bake
        from .contact import draw_contact_sheet

        try:
            catalogue = bake(arguments.assets, out, sources)
            if arguments.contact:
                draw_contact_sheet(catalogue, *arguments.contact)
        except AssetError as error:
            for line in str(error).splitlines():
                print(f"bake: error: {line}", file=sys.stderr)
            return 1
    return 0
