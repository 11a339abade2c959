"""One bake: gather the declarations, plan a job for each file, and run the jobs whose file is out of date."""

import importlib
import json
import os
import plistlib
import sys
import traceback
from concurrent.futures import ThreadPoolExecutor, as_completed
from dataclasses import dataclass
from functools import partial
from pathlib import Path
from typing import Callable

from kit.catalogue import CATALOGUE, AssetError

from . import cache, media
from .animations import compile_animations, compile_armature, compile_particles
from .layouts import LayoutCompiler
from .output import digest
from .references import References
from .sheets import PackedSheet

MODULE_FOLDERS = ["art", "sound", "tables"]


@dataclass
class Job:
    """Makes one file. Its rasters are drawn beforehand, so that one large sheet keeps every core busy."""
    key: str
    make: Callable
    rasters: tuple = ()


def literal(content):
    return Job(digest(content), lambda: content)


def cached(key, make, rasters=()):
    return Job(key, partial(cache.fetch, key, make), tuple(rasters))


def as_json(value):
    return json.dumps(value, ensure_ascii=False, separators=(",", ":")).encode()


def run_modules(assets):
    for folder in MODULE_FOLDERS:
        for file in sorted((assets / folder).rglob("*.py")):
            module = file.relative_to(assets)
            try:
                importlib.import_module(".".join(module.with_suffix("").parts))
            except AssetError as error:
                raise AssetError(f"{module}: {error}") from None
            except Exception as error:
                steps = [step for step in traceback.extract_tb(error.__traceback__)[1:] if "importlib" not in step[0]]
                raise AssetError(f"{module}: {error!r}\n{''.join(traceback.format_list(steps))}") from None


def declare_files(catalogue, assets):
    for file in sorted((assets / "data").rglob("*")):
        if file.is_file():
            catalogue.add(catalogue.files, file.relative_to(assets / "data").as_posix(), file.read_bytes(), str(file))
    for file in sorted((assets / "layouts").rglob("[!_]*.layout")):
        catalogue.add(catalogue.layouts, file.relative_to(assets / "layouts").as_posix(), file, str(file))


def compile_documents(catalogue, assets):
    """Compiles everything that names a picture, and reports the faults of all the files together."""
    references = References(catalogue)
    layouts = LayoutCompiler(assets, references)
    documents, faults = {}, []

    def attempt(name, compile_file, encode):
        try:
            documents[name] = encode(compile_file())
        except AssetError as error:
            faults.append(f"{name}: {error}")

    for name, source in catalogue.animations.items():
        attempt(name, partial(compile_animations, name, source, references), plistlib.dumps)
    for name, source in catalogue.particles.items():
        attempt(name, partial(compile_particles, name, source, references), plistlib.dumps)
    for name, source in catalogue.armatures.items():
        attempt(name, partial(compile_armature, name, source, layouts, references), as_json)
    for name in catalogue.layouts:
        attempt(name, partial(layouts.compile_file, name), as_json)
    if faults:
        raise AssetError("\n".join(faults))
    catalogue.files |= documents


def picture_job(name, art):
    raster, suffix = media.Raster(art), Path(name).suffix
    if suffix == ".png":
        return Job(raster.key, raster.file)
    return cached(digest(raster.key, suffix), lambda: media.encode_image(raster.image(), suffix))


def plan(catalogue):
    jobs = {name: literal(content) for name, content in catalogue.files.items()}
    jobs |= {name: picture_job(name, art) for name, art in catalogue.pictures.items()}
    for name, (sound, peak) in catalogue.sounds.items():
        suffix = Path(name).suffix
        key = digest(media.REVISION, sound, suffix, peak)
        jobs[name] = cached(key, partial(media.encode_sound, sound, suffix, peak))
    for name, face in catalogue.fonts.items():
        key = digest(media.REVISION, face, os.path.getsize(face.file))
        jobs[name] = cached(key, partial(media.extract_font, face))
    for path, sheet in catalogue.sheets.items():
        packed = PackedSheet(sheet)
        jobs[path + ".plist"] = literal(packed.plist())
        jobs[path + ".png"] = cached(packed.key, packed.png, packed.rasters.items())
    index = {name: path for path, sheet in catalogue.sheets.items() for name in sheet.frames}
    jobs["frames.json"] = literal(as_json(dict(sorted(index.items()))))
    return jobs


def run_all(title, tasks):
    """Runs named tasks on every core. Progress is one live line on a terminal, and a few lines in a log."""
    live = sys.stdout.isatty()
    stride = 1 if live else max(len(tasks) // 5, 50)
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        names = {pool.submit(task): name for name, task in tasks.items()}
        for done, future in enumerate(as_completed(names), 1):
            if future.exception():
                pool.shutdown(cancel_futures=True)
                raise AssetError(f"{names[future]}: {future.exception()}")
            last = done == len(tasks)
            if last or done % stride == 0:
                print(f"bake: {title} {done}/{len(tasks)}", end="\r" if live and not last else "\n", flush=True)


def bake(assets, out, sources):
    run_modules(assets)
    declare_files(CATALOGUE, assets)
    compile_documents(CATALOGUE, assets)
    jobs = plan(CATALOGUE)
    due = {name: job for name, job in jobs.items() if not out.holds(name, job.key)}

    def write(name, job):
        out.put(name, job.key, job.make())

    finished = None
    try:
        run_all("drawing", {name: raster.file for job in due.values() for name, raster in job.rasters
                            if not cache.location(raster.key).exists()})
        run_all("writing", {name: partial(write, name, job) for name, job in due.items()})
        out.keep_only(jobs)
        finished = sources
    finally:
        out.save(finished)
    return CATALOGUE
