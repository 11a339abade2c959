"""Packs frames into sheets."""

import plistlib
import struct
import zlib

import numpy as np
from PIL import Image

from kit.catalogue import AssetError

from .media import Raster
from .output import digest

MAX_SIDE = 4096
PADDING = 2
# Part of each sheet's key, so that a change to how its picture is written makes it again.
ENCODING = "png rgba8, unfiltered rows, zlib 3"


def encode_png(image):
    """A PNG whose rows are all unfiltered. Drawn art is mostly flat, so the file comes out no larger than with adaptive
    filters, and it decodes in half the time, which the first frame of a screen waits for."""
    pixels = np.asarray(image.convert("RGBA"))
    height, width = pixels.shape[:2]
    rows = np.concatenate([np.zeros((height, 1), np.uint8), pixels.reshape(height, width * 4)], axis=1)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"".join([b"\x89PNG\r\n\x1a\n", chunk(b"IHDR", header), chunk(b"IDAT", zlib.compress(rows.tobytes(), 3)),
                     chunk(b"IEND", b"")])


def shelve(sizes, width):
    """Lays the frames out in rows, tallest first. Returns their corners and the height used."""
    corners, x, y, row = {}, 0, 0, 0
    for name, (w, h) in sorted(sizes.items(), key=lambda item: (-item[1][1], item[0])):
        if x + w > width:
            x, y, row = 0, y + row, 0
        corners[name] = (x, y)
        x, row = x + w, max(row, h)
    return corners, max(y + row, 1)


def pack(sizes):
    """The corners and the size of the narrowest sheet that is no higher than wide; None when there is none."""
    widest = max((w for w, _ in sizes.values()), default=0)
    for width in range(64, MAX_SIDE + 1, 64):
        if width >= widest:
            corners, height = shelve(sizes, width)
            if height <= width:
                return corners, (width, height)
    return None


class PackedSheet:
    """A sheet at the highest density, up to the one asked for, at which its frames fit."""

    def __init__(self, sheet):
        self.frames = sheet.frames
        for self.density in range(sheet.density, 0, -1):
            packing = pack({name: (art.w * self.density + 2 * PADDING, art.h * self.density + 2 * PADDING)
                            for name, art in self.frames.items()})
            if packing:
                break
        else:
            raise AssetError(f"{sheet.path}: the frames do not fit one sheet; make the largest loose pictures")
        self.corners, self.size = packing
        self.rasters = {name: Raster(art, self.density) for name, art in self.frames.items()}
        self.key = digest(ENCODING, self.size, PADDING,
                          [(self.rasters[name].key, at) for name, at in self.corners.items()])

    def plist(self):
        frames = {}
        for name, (x, y) in self.corners.items():
            frames[name] = {"rect": [x + PADDING, y + PADDING, *self.rasters[name].size]}
            if self.frames[name].slice:
                frames[name]["slice"] = list(self.frames[name].slice)
        return plistlib.dumps({"density": self.density, "frames": frames})

    def png(self):
        page = Image.new("RGBA", self.size)
        for name, corner in self.corners.items():
            pixels = np.array(self.rasters[name].image())
            page.paste(Image.fromarray(np.pad(pixels, [(PADDING, PADDING)] * 2 + [(0, 0)], "edge")), corner)
        return encode_png(page)
