"""Turns drawings, sounds and typefaces into the bytes of their files."""

import io
import subprocess
import wave
from pathlib import Path

import numpy as np
from PIL import Image

from kit.catalogue import AssetError
from kit.synth import RATE

from . import cache
from .output import digest

# Part of every key, so that a change to an encoder makes its files again.
REVISION = digest(Path(__file__).read_bytes())


def run(command, data):
    result = subprocess.run(command, input=data, capture_output=True)
    if result.returncode != 0:
        raise AssetError(f"{command[0]}: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout


def encode_image(image, suffix=".png"):
    buffer = io.BytesIO()
    if suffix == ".jpg":
        image.convert("RGB").save(buffer, "JPEG", quality=92, subsampling=0)
    else:
        image.save(buffer, "PNG", compress_level=3)
    return buffer.getvalue()


def bleed(image):
    """Gives clear pixels the colour of their neighbours, or filtering would draw a dark fringe round every shape."""
    pixels = np.array(image)
    packed = pixels.view("<u4")[..., 0]
    known = pixels[..., 3] > 0
    before, after, whole = slice(None, -1), slice(1, None), slice(None)
    for near, far in 2 * [(before, after), (after, before)]:
        for target, source in [((near, whole), (far, whole)), ((whole, near), (whole, far))]:
            gaps = known[source] & ~known[target]
            packed[target][gaps] = packed[source][gaps] & 0x00FFFFFF
            known[target] |= gaps
    return Image.fromarray(pixels)


class Raster:
    """A drawing at a number of pixels to the point."""

    def __init__(self, art, density=1):
        self.document = art.document()
        self.size = (art.w * density, art.h * density)
        self.key = digest(REVISION, self.document, self.size)

    def render(self):
        png = run(["rsvg-convert", "-w", str(self.size[0]), "-h", str(self.size[1])], self.document.encode())
        return encode_image(bleed(Image.open(io.BytesIO(png)).convert("RGBA")))

    def file(self):
        return cache.fetch(self.key, self.render)

    def image(self):
        with Image.open(self.file()) as image:
            return image.copy()


def encode_sound(sound, suffix, peak):
    samples = sound.samples()
    samples = samples * (peak / max(np.abs(samples).max(), 1e-6))
    pcm = (samples * 32767).astype("<i2").tobytes()
    if suffix == ".wav":  # sox cannot write the length into a pipe's header.
        buffer = io.BytesIO()
        with wave.open(buffer, "wb") as file:
            file.setparams((1, 2, RATE, 0, "NONE", ""))
            file.writeframes(pcm)
        return buffer.getvalue()
    quality = ["-C", "80"] if suffix == ".mp3" else []
    return run(["sox", "-R", "-t", "s16", "-r", str(RATE), "-c", "1", "-", *quality, "-t", suffix[1:], "-"], pcm)


def extract_font(face):
    """One whole face as a file of its own. Nothing is cut from it, as players may type any character."""
    from fontTools.ttLib import TTFont
    buffer = io.BytesIO()
    TTFont(face.file, fontNumber=face.index, recalcBBoxes=False, recalcTimestamp=False).save(buffer)
    return buffer.getvalue()
