"""The three sea beds, and the wave that passes between them."""

import math
import random

from kit import *
from kit.backgrounds import hills

W, H = 1334, 750


def coral(x, y, length, color, chance, angle=0, depth=4):
    tip = polar(x, y, length, angle)
    branches = [coral(*tip, length * chance.uniform(0.62, 0.8), color, chance, angle + turn + chance.uniform(-10, 10), depth - 1)
                for turn in (-30, 26)] if depth else [circle(*tip, 4, blend(color, "#ffffff", 0.45))]
    return [line(f"M{x:.0f} {y:.0f}L{tip[0]:.0f} {tip[1]:.0f}", color, 5 + depth * 2.6), branches]


def kelp(x, y, height, color, chance):
    lean = chance.uniform(-40, 40)
    return path(f"M{x - 9} {y}C{x - 40} {y - height * 0.4} {x + 22 + lean} {y - height * 0.6} {x + lean} {y - height}"
                f"C{x + 48 + lean} {y - height * 0.6} {x - 12} {y - height * 0.4} {x + 11} {y}Z",
                linear(blend(color, "#ffffff", 0.25), blend(color, "#04182c", 0.5)))


def caustics(chance):
    return blur(2, [ellipse(chance.uniform(0, W), chance.uniform(0, H * 0.42), chance.uniform(40, 110), chance.uniform(8, 22),
                            "none", "#ffffff", 3, opacity=0.07) for _ in range(70)])


def wreck(color):
    return group(path("M-230 -70Q-200 40 -120 50H150Q220 20 250 -100L170 -80L150 -40H-130L-150 -80Z", color),
                 [[line(f"M{x} -40V{-top}", color, 9),
                   path(f"M{x - 8} {16 - top}q90 30 84 {top - 90}h-84z", color, opacity=0.7)] for x, top in ((-90, 230), (40, 300))],
                 x=820, y=590, rotate=-9)


def seabed(top, bottom, sand, corals, weed, seed, landmark):
    chance = random.Random(seed)
    banks = [chance.uniform(-20, 250) for _ in range(7)] + [chance.uniform(W - 250, W + 20) for _ in range(7)]
    rock = blend(bottom, "#04101f", 0.35)
    return canvas(
        W, H, sea(W, H, top, bottom), caustics(chance), landmark(blend(bottom, top, 0.12)),
        hills(H, 130, blend(sand, bottom, 0.45), blend(sand, bottom, 0.7), seed, W),
        [kelp(x, H, chance.uniform(170, 400), weed, chance) for x in banks],
        [kelp(chance.uniform(250, W - 250), H - 20, chance.uniform(50, 120), weed, chance) for _ in range(12)],
        [coral(x, H - 30, chance.uniform(38, 66), blend(chance.choice(corals), bottom, 0.25), chance) for x in banks[::2]],
        [ellipse(x, H - chance.uniform(0, 24), chance.uniform(50, 100), chance.uniform(30, 58),
                 radial(blend(rock, top, 0.35), rock, x=0.4, y=0.15, r=0.8)) for x in banks],
        icon("starfish", 46).at(120, H - 52, rotate=18, opacity=0.8), icon("chestOpen", 92).at(W - 120, H - 78, rotate=-8, opacity=0.75),
        rect(0, 0, W, H, radial((0.6, "#02102400"), (1, "#02102488"), r=0.75)), opaque=True)


def reef(color):
    return hills(H - 60, 260, color, color + "00", 11, W)


def palace(color):
    return [pagoda(height, color, "#ffd98a", storeys).at(x, H - 70 - height / 2, opacity=0.8)
            for x, height, storeys in ((470, 240, 3), (667, 400, 5), (864, 240, 3))]


scene = sheet("game/Fish2dGameScene/scene", prefix="", density=1)
scene["bg1.jpg"] = seabed("#25a8cc", "#0a3a78", "#e8d29a", ("#ff7f8a", "#ffb04a", "#d98af0"), "#2fb47a", 2, reef)
scene["bg2.jpg"] = seabed("#1c9c94", "#062c44", "#a8c49a", ("#ffd06a", "#ff8a5a"), "#5aa84a", 5, wreck)
scene["bg3.jpg"] = seabed("#4a62c8", "#160f48", "#9a8ad0", ("#ff7fd0", "#6ae8f0"), "#3a9ab8", 9, palace)


def wave(phase):
    def crest(x, color, size):
        return [circle(x + 18 * math.sin(y / 46 + phase + x), y, size + 7 * math.sin(y * 0.7 + phase), color)
                for y in range(-20, 400, 20)]
    return canvas(256, 375, rect(60, 0, 196, 375, linear("#8fdcf5", "#58b8e8dd", "#3aa0e000", angle=0)),
                  crest(112, "#bdeeffaa", 20), crest(78, "#dff7ff", 24), crest(52, "#ffffff", 20))


water = sheet("game/Fish2dGameScene/waterAni/waterAni", prefix="", density=1)
animations("game/Fish2dGameScene/animation/other_animations.plist",
           {"Cloud": (0.1, [water.add(f"Cloud{i}", wave(math.tau * i / 6)) for i in range(6)])})
