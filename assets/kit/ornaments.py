"""Decoration."""

import random

from .frames import GILT
from .lettering import text, text_width, word
from .palette import COLORS, TONES, blend
from .svg import (canvas, circle, define, ellipse, gloss, group, line, linear, mirrored, path, polar, polygon, radial,
                  rect, shadow, star)


def waves(w, h, color="#ffffff", opacity=0.07, size=64):
    """A field of overlapping wave crests."""
    def crest(x, y):
        return [circle(x, y, size / 2, "#000000"),
                [circle(x, y, size / 2 * share, None, "#ffffff", 1.5) for share in (0.97, 0.72, 0.47, 0.22)]]

    rows = [crest(size * (column + row % 2 / 2), row * size / 4) for row in range(-1, 5) for column in (-1, 0, 1)]
    pattern = define("pattern", rows, width=size, height=size / 2, patternUnits="userSpaceOnUse")
    return canvas(w, h, rect(0, 0, w, h, color, opacity=opacity, mask=define("mask", rect(0, 0, w, h, pattern))))


def cloud(w=200, fill="paper", stroke="#d9a441"):
    """An auspicious cloud, trailing to the right."""
    return canvas(200, 100,
                  path("M38 86C8 88 0 52 28 46C24 20 56 10 70 26C80 0 124 6 124 36C144 30 160 46 152 62"
                       "C168 68 184 64 197 54C190 82 160 90 132 84C118 96 92 94 82 86C68 94 48 94 38 86Z",
                       fill, stroke, 2.5),
                  line("M70 26C60 44 74 60 90 56C104 52 100 34 88 37C82 39 84 46 89 45M28 46C44 42 56 54 50 66"
                       "C46 74 34 70 38 63M124 36C112 44 112 62 124 67C134 70 138 58 130 57M82 86Q74 78 76 70",
                       stroke, 2.5)).fit(w, w / 2)


def lantern(h=180, character="福", tone="red"):
    light, dark, edge = TONES[tone]
    return canvas(110, 180,
                  line("M55 0V30M55 112V138", "#e8b04a", 2.5),
                  ellipse(55, 72, 51, 42, radial(blend(light, "#ffd070", 0.5), light, dark, y=0.45, r=0.6), edge, 1.5),
                  [ellipse(55, 72, rx, 42, None, "#ffd97666", 1.2) for rx in (26, 41)],
                  rect(35, 25, 40, 11, "gold", 3, sw=1.2), rect(35, 108, 40, 11, "gold", 3, sw=1.2),
                  text(character, 55, 71, 38, "#ffeeb0", "kai", edge, 2),
                  path("M50 138h10l5 40h-20Z", tone, sw=1), line("M52 146l-2 30M58 146l2 30", edge, 0.8),
                  circle(55, 136, 6, "gold", sw=1)).fit(h * 110 / 180, h)


def halo(size=200, color="#ffe08a"):
    """A soft round light; also the usual particle."""
    color = COLORS.get(color, color)
    return canvas(size, size, circle(size / 2, size / 2, size / 2, radial(color, (0.4, color + "77"), color + "00")))


def rays(size=400, color="#ffe08a", count=16):
    middle, color = size / 2, COLORS.get(color, color)
    beams = [polygon([(middle, middle), polar(middle, middle, size, (i - 0.22) * 360 / count),
                      polar(middle, middle, size, (i + 0.22) * 360 / count)], "#ffffff") for i in range(count)]
    return canvas(size, size, circle(middle, middle, middle, radial(color, (0.45, color + "88"), color + "00"),
                                     mask=define("mask", beams)), halo(size, color).at(middle, middle, scale=0.7))


def sparkle(size=48, color="#fff8d8"):
    return canvas(48, 48, halo(48, color).at(24, 24, 32),
                  path("M24 1Q26 22 47 24Q26 26 24 47Q22 26 1 24Q22 22 24 1Z", color)).fit(size)


def scatter(art, w, h, count=12, seed=1, sizes=(0.4, 1), spin=0):
    """Copies of a drawing strewn over a canvas."""
    chance, margin = random.Random(seed), max(art.w, art.h) / 2
    return canvas(w, h, [art.at(chance.uniform(margin, w - margin), chance.uniform(margin, h - margin),
                                scale=chance.uniform(*sizes), rotate=chance.uniform(-spin, spin))
                         for _ in range(count)])


def ribbon(title=None, tone="red", w=520, h=110):
    """An arched banner with folded ends."""
    light, dark, edge = TONES[tone]
    width = w * 110 / h
    tail = [path("M84 42Q44 46 6 58L28 76L14 102Q56 90 100 90Z", blend(dark, light, 0.15), GILT, 2.5),
            path("M64 80L100 90V72Z", edge)]
    art = canvas(width, 110,
                 shadow(mirrored(width / 2, tail),
                        path(f"M58 20Q{width / 2} -6 {width - 58} 20L{width - 64} 82Q{width / 2} 62 64 82Z", tone,
                             GILT, 3)),
                 line(f"M68 26Q{width / 2} 2 {width - 68} 26M72 74Q{width / 2} 55 {width - 72} 74", "#ffe08a55", 1.2),
                 title and word(title, 44, "gold", spacing=4).at(width / 2, 39))
    return art.fit(w, h)


def medal(label="1", tone="gold", size=72):
    light, dark, edge = TONES[tone]
    return canvas(100, 100,
                  shadow(mirrored(50, path("M32 56L18 90L32 86L40 97L52 64Z", "red", sw=1.5)),
                         star(50, 42, 39, tone, points=16, inner=0.88, sw=1.5), dy=1.5, radius=1),
                  circle(50, 42, 27, linear(dark, light), edge, 1.2),
                  text(label, 50, 41, 38 if len(str(label)) == 1 else 26, "#ffffff", stroke=edge, sw=5)).fit(size)


def shield(tone="gold", size=120, emblem=None):
    """A winged crest, for ranks and levels."""
    wing = path("M40 34Q20 34 3 20Q3 38 14 46L8 47Q12 60 24 63L19 66Q26 78 42 76Z",
                "silver" if tone == "silver" else "gold", sw=1.5)
    return canvas(120, 120,
                  shadow(mirrored(60, wing),
                         path("M60 12Q76 24 94 24V62Q94 92 60 110Q26 92 26 62V24Q44 24 60 12Z", "gold")),
                  path("M60 21Q73 30 87 31V62Q87 87 60 102Q33 87 33 62V31Q47 30 60 21Z", tone, sw=1.5),
                  path("M60 21Q47 30 33 31V62Q33 87 60 102Z", "#ffffff26"),
                  emblem.at(60, 59, 48) if emblem else star(60, 60, 21, "ivory", TONES[tone].edge, 1.5)).fit(size)


def stamp(label, color="#c0281f", w=110, h=84):
    """A rubber stamp, set askew."""
    size = min(30, 30 * 88 / text_width(label, 30))
    mark = group(line("M-34 -22A40 40 0 0 1 34 -22M-34 22A40 40 0 0 0 34 22", color, 3),
                 rect(-52, -21, 104, 42, "#fff7e3e6", 6, color, 3), text(label, 0, 0, size, color),
                 [star(x, y, 4.5, color) for x in (-13, 0, 13) for y in (-29, 29)], x=58, y=44, rotate=-14)
    return canvas(116, 88, mark).fit(w, h)


def divider(w=400, color="#c9a25c"):
    """A rule with a lozenge in its middle."""
    return canvas(w, 14, mirrored(w / 2, rect(0, 6, w / 2 - 14, 2, linear(color + "00", color, angle=0))),
                  star(w / 2, 7, 7, color, points=4, inner=0.62))


def blossom(size=40, tone="pink"):
    light, dark, edge = TONES[tone]
    return canvas(40, 40, [circle(*polar(20, 20, 10.5, i * 72), 8.5, light, dark, 1) for i in range(5)],
                  circle(20, 20, 6, dark),
                  [circle(*polar(20, 20, 6, i * 60), 1.3, "#ffe08a") for i in range(6)]).fit(size)


def bamboo(h=420, color="#0b4f40", seed=1):
    """A stalk with leaves, in one colour."""
    chance = random.Random(seed)
    leaf = path("M0 0Q30 -13 78 0Q30 9 0 0Z", color)
    joints = range(0, 420, 70)
    return canvas(200, 420, [rect(93, y + 2, 14, 66, color, 5) for y in joints],
                  [group(leaf, x=100, y=y, rotate=side + chance.uniform(-35, 45), scale=chance.uniform(0.7, 1.15))
                   for y in joints[1:5] for side in chance.choice([(0, 0, 10), (170, 180, 160)])]).fit(h * 200 / 420, h)


def red_dot(size=28):
    return canvas(28, 28, circle(14, 14, 11.5, "red", "#fff3d0", 2.5), gloss(9, 6, 10, 6)).fit(size)
