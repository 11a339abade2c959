"""The paths that fish swim along: curves from beyond one edge of the field to beyond another.

A change here needs a new FISH_PATH_VERSION in the client, or devices keep the paths that they have cached."""

import math
import random

from kit import *

KEY = 0x5A  # the default of the setting FISH_PATH_KEY
W, H = 1334, 750

# folder: (paths, points between two of them, distance beyond the edge, how far the curve strays)
KINDS = {"small": (217, 34, 140, 420), "big": (130, 27, 220, 300), "huge": (62, 21, 380, 130),
         "special": (24, 26, 240, 340), "scene": (2, 26, 300, 0)}


def control_points(chance, margin, stray, crosswise):
    if crosswise:
        ends = [(chance.uniform(150, W - 150), y) for y in (-margin, H + margin)]
    else:
        ends = [(x, chance.uniform(130, H - 130) if stray else H / 2) for x in (-margin, W + margin)]
    chance.shuffle(ends)
    (x0, y0), (x3, y3) = ends
    return [ends[0], *[(x0 + (x3 - x0) * share + chance.uniform(-stray, stray),
                        y0 + (y3 - y0) * share + chance.uniform(-stray, stray)) for share in (1 / 3, 2 / 3)], ends[1]]


def walk(controls, spacing):
    """Points at even distances, each with 360 minus the rotation of a fish that faces down at 0."""
    (x, y), travelled = controls[0], spacing
    for step in range(1, 401):
        t = step / 400
        weights = ((1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t * t * (1 - t), t ** 3)
        next_x, next_y = (sum(w * point[axis] for w, point in zip(weights, controls)) for axis in (0, 1))
        if travelled >= spacing:
            travelled -= spacing
            yield round(x), round(y), round(math.degrees(math.atan2(next_x - x, next_y - y))) % 360
        travelled += math.hypot(next_x - x, next_y - y)
        x, y = next_x, next_y


for folder, (count, spacing, margin, stray) in KINDS.items():
    for number in range(count):
        crosswise = folder == "small" and number % 4 == 3
        points = list(walk(control_points(random.Random(f"{folder}{number}"), margin, stray, crosswise), spacing))
        content = f"{len(points)}\r\n" + "".join(f"({x},{y},{angle})\r\n" for x, y, angle in points)
        data(f"game/Fish2dGameScene/path/{folder}/{number}.dat", bytes(byte ^ KEY for byte in content.encode()))
