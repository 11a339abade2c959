"""Finished files by the hash of their recipe, shared by every checkout of the user."""

import os
import uuid
from pathlib import Path


def location(key):
    home = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache")
    return home / "parlour" / "bake" / key[:2] / key


def fetch(key, make):
    """The cached file, made first if need be. Bakes that race make the same bytes, and the rename is atomic."""
    path = location(key)
    if not path.exists():
        content = make()
        path.parent.mkdir(parents=True, exist_ok=True)
        draft = path.with_name(f"{key}.{uuid.uuid4().hex}")
        draft.write_bytes(content)
        draft.replace(path)
    return path
