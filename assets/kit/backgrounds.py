"""Whole-screen backgrounds. They stay quiet in the middle, where the screen's own things lie."""

import random

from .ornaments import bamboo, cloud, halo, lantern, scatter, sparkle, waves
from .palette import SCREEN, TONES, blend
from .svg import canvas, circle, group, line, linear, mirrored, path, polygon, radial, rect


def felt(tone="felt", w=SCREEN[0], h=SCREEN[1]):
    """Wave-patterned cloth under a lamp."""
    light, dark, _ = TONES[tone]
    return canvas(w, h, rect(0, 0, w, h, radial(light, dark, r=0.75)), waves(w, h), opaque=True)


def lacquer():
    """A festive red wall with gilt clouds and lanterns."""
    w, h = SCREEN
    gilt = cloud(300, "#ffd97618", "#ffd97655")
    return canvas(w, h, rect(0, 0, w, h, radial("#b5342a", "#4a0d0b", r=0.75)), waves(w, h, "#ffd976", 0.07),
                  mirrored(w / 2, gilt.at(130, 660), gilt.at(330, 725, 220), gilt.at(300, 130, 170),
                           halo(300, "#ff9a4a").at(90, 150, opacity=0.5), line("M90 0V80", "#e8b04a", 2.5)),
                  [lantern(190).at(x, 165) for x in (90, w - 90)], opaque=True)


def hills(y, height, color, mist, seed=1, w=SCREEN[0]):
    """A range of rounded peaks that stand on the line y and fade into mist."""
    chance, x, level = random.Random(seed), -80, y
    outline = f"M{x} {level}"
    while x < w:
        span, peak = chance.uniform(120, 250), y - height * chance.uniform(0.4, 1)
        after = y - height * chance.uniform(0, 0.3)
        outline += (f"C{x + span * 0.28:.0f} {level:.0f} {x + span * 0.27:.0f} {peak:.0f} "
                    f"{x + span * 0.5:.0f} {peak:.0f}"
                    f"S{x + span * 0.74:.0f} {after:.0f} {x + span:.0f} {after:.0f}")
        x, level = x + span, after
    return path(f"{outline}V{y + 90}H-80Z", linear(color, (0.72, mist), mist + "00"))


def pagoda(h=220, color="#0a1028", windows="#ffcf70", storeys=4):
    parts = [line("M100 4V40", color, 4)]
    for i in range(storeys):
        y, half = 30 + i * 46, 44 + i * 15
        parts += [rect(100 - half * 0.56, y + 20, half * 1.12, 34, color),
                  [rect(96 + dx * half * 0.3, y + 31, 8, 13, windows, 3) for dx in (-1, 0, 1)],
                  path(f"M100 {y - 4}Q{100 + half * 0.5} {y + 24} {100 + half} {y + 12}q-6 14 -20 15H{120 - half}"
                       f"q-14 -1 -20 -15Q{100 - half * 0.5} {y + 24} 100 {y - 4}Z", color)]
    height = 38 + storeys * 46
    return canvas(200, height, parts).fit(h * 200 / height, h)


def landscape(sky=("#0f5a52", "#58b596", "#f4e2a6"), land="#0a3d36", moon="#fff3d0", seed=3):
    """Peaks over a lake, with a pagoda and bamboo. `sky` runs from overhead to the horizon."""
    w, h = SCREEN
    mist, chance = blend(sky[1], sky[2]), random.Random(seed)
    ripples = [line(f"M{chance.uniform(0, w):.0f} {chance.uniform(560, h):.0f}h{chance.uniform(30, 130):.0f}", sky[2],
                    2, opacity=0.16) for _ in range(36)]
    vapour = cloud(220, "#ffffff22", "#ffffff44")
    return canvas(w, h, rect(0, 0, w, 540, linear(*sky)), halo(520, moon).at(1010, 200, opacity=0.45),
                  circle(1010, 200, 66, linear(moon, blend(moon, sky[2]))),
                  vapour.at(1090, 250), vapour.at(300, 170, 170, flip=True), vapour.at(690, 110, 120),
                  rect(0, 520, w, h - 520, linear(mist, (0.4, blend(sky[1], land, 0.5)), land)),
                  hills(470, 220, blend(sky[1], land, 0.18), mist, seed),
                  hills(520, 160, blend(sky[1], land, 0.55), mist, seed + 1), ripples,
                  pagoda(230, land).at(190, 450), path(f"M0 540Q120 556 200 552T400 640Q250 690 0 {h - 30}Z", land),
                  group(bamboo(620, land, seed), x=1140, y=150, rotate=4),
                  group(bamboo(470, land, seed + 2), x=1110, y=300, rotate=-5),
                  waves(w, h, opacity=0.03), opaque=True)


def night():
    stars = scatter(sparkle(16), SCREEN[0], 260, 40, seed=4, sizes=(0.3, 1))
    return landscape(("#0d1636", "#274a86", "#8a8fc0"), "#0a1028", "#fff0c0", seed=8).over(stars)


def dusk():
    return landscape(("#5a1c34", "#d0603c", "#ffd48a"), "#38101a", "#fff0c0", seed=5)


def sea(w=SCREEN[0], h=SCREEN[1], top="#2fb4d8", bottom="#0a2a5e"):
    """Open water with shafts of light and bubbles."""
    shafts = [polygon([(x, 0), (x + w * 0.05, 0), (x + w * 0.02 + (x - w * 0.4) * 0.5 + w * 0.1, h),
                       (x + (x - w * 0.4) * 0.5, h)], linear("#ffffff2a", "#ffffff00"))
              for x in (w * share for share in (0.12, 0.27, 0.38, 0.55, 0.72))]
    air = canvas(28, 28, circle(14, 14, 12, "#ffffff14", "#ffffff55", 1.5), circle(10, 9, 3, "#ffffff88"))
    return canvas(w, h, rect(0, 0, w, h, linear(top, bottom)), shafts,
                  hills(h, h * 0.24, blend(bottom, top, 0.2), bottom, 6, w), scatter(air, w, h, 30), opaque=True)
