"""The baked folder, and its record of what each file in it was made from."""

import fcntl
import hashlib
import json
import os
import shutil

RECORD = ".baked.json"


def digest(*parts):
    return hashlib.sha256(repr(parts).encode()).hexdigest()[:32]


def stamp(path):
    try:
        status = os.stat(path)
    except FileNotFoundError:
        return None
    return [status.st_size, status.st_mtime_ns]


def fingerprint(*folders):
    """Changes whenever a file in one of the folders is added, removed or written."""
    files = [os.path.join(parent, name) for folder in folders for parent, _, names in os.walk(folder) for name in names]
    return digest([(file, stamp(file)) for file in sorted(files) if not file.endswith(".pyc")])


class OutputFolder:
    """Locked while it is open, so that two builds of one tree take turns."""

    def __init__(self, root):
        self.root = root
        self.sources = None
        self.files = {}  # name: [key of the recipe, stamp of the file]

    def __enter__(self):
        self.root.mkdir(parents=True, exist_ok=True)
        self.lock = os.open(self.root, os.O_RDONLY)
        fcntl.flock(self.lock, fcntl.LOCK_EX)
        try:
            record = json.loads((self.root / RECORD).read_text())
            self.sources, self.files = record["sources"], record["files"]
        except (OSError, ValueError, KeyError):
            pass  # Without a usable record everything is made again.
        return self

    def __exit__(self, *_):
        os.close(self.lock)

    def is_current(self, sources):
        return sources == self.sources and all(self.holds(name, key) for name, (key, _) in self.files.items())

    def holds(self, name, key):
        return self.files.get(name) == [key, stamp(os.path.join(self.root, name))]

    def put(self, name, key, source):
        """Replaces a file in one step, since the game may be running. The source is bytes or a file to copy."""
        target = self.root / name
        target.parent.mkdir(parents=True, exist_ok=True)
        draft = target.with_name(target.name + ".new")
        if isinstance(source, bytes):
            draft.write_bytes(source)
        else:
            shutil.copyfile(source, draft)
        draft.replace(target)
        self.files[name] = [key, stamp(target)]

    def keep_only(self, names):
        """Removes what earlier bakes made and this one does not. Other people's files are left alone."""
        for name in set(self.files) - set(names):
            (self.root / name).unlink(missing_ok=True)
            del self.files[name]

    def save(self, sources):
        (self.root / RECORD).write_text(json.dumps({"sources": sources, "files": self.files}))
