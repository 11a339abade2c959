"""Currencies, and the heaps, sacks and chests that they come in. All are drawn on 100 by 100."""

from .lettering import text
from .ornaments import halo, sparkle
from .palette import TONES, blend
from .svg import (canvas, circle, ellipse, gloss, group, line, linear, mirrored, path, polar, radial, rect,
                  shadow, star)


def _bean():
    body = "M14 62C6 40 30 18 56 16C80 14 94 30 89 50C84 72 62 86 40 85C26 84 18 74 14 62Z"
    return [path(body, radial("#fff4bc", "#ffcb45", "#dc820f", x=0.38, y=0.3, r=0.8), "#96520c", 3),
            ellipse(40, 35, 17, 7.5, "#ffffffcc", rotate=-30), circle(23, 52, 3, "#ffffffaa"),
            line("M44 77Q70 74 81 50", "#ffe08a", 3, opacity=0.8)]


def _coin():
    return [circle(50, 53, 41, "#b86a10", "#96520c"), circle(50, 49, 41, "gold"),
            circle(50, 49, 32, linear("#eea42a", "#ffd970"), "#b86a10", 1.5),
            rect(39, 38, 22, 22, "#8a4a0a", 2, "#fff0b8", 3), line("M20 36A33 33 0 0 1 40 17", "#ffffffcc", 3),
            [circle(*polar(50, 49, 22, angle), 3, "#b86a10") for angle in (0, 90, 180, 270)]]


def _ingot():
    return [ellipse(50, 44, 42, 12, "#d98a1c", "#96520c"), ellipse(50, 42, 22, 21, "gold"),
            path("M4 34Q26 56 50 56T96 34Q94 62 76 78Q50 88 24 78Q6 62 4 34Z", "gold"),
            ellipse(43, 31, 8, 4, "#ffffffbb", rotate=-25), line("M16 52Q30 66 52 65", "#fff8d8", 3)]


def _voucher(tone, character, *marks):
    return group(rect(-43, -29, 86, 58, tone, 8, sw=2.5), rect(-38, -24, 76, 48, None, 5, "#ffe9a8", 1.5), marks,
                 gloss(-40, -26, 80, 20, 6, 0.25), text(character, 15, -1, 33, "#fffbe8", "sans", TONES[tone].edge, 3),
                 x=50, y=50, rotate=-12)


def _room_card():
    return _voucher("jade", "房", path("M-34 -1L-19 -16L-4 -1H-8V15H-30V-1Z", "gold", sw=1.5),
                    rect(-22, 4, 7, 11, "#0b4f40"))


def _ticket():
    outline = "M-44 -27H44V-9A9 9 0 0 0 44 9V27H-44V9A9 9 0 0 0 -44 -9Z"
    return group(path(outline, "purple", sw=2.5), gloss(-41, -24, 82, 14, 2, 0.3),
                 line("M-14 -22V24", "#ffe9a8", 2, stroke_dasharray="3 5"), star(-25, 0, 8, "#ffe08a"),
                 text("赛", 11, -1, 35, "#fffbe8", "sans", "#3e1d70", 3), x=50, y=50, rotate=-12)


def _fragment():
    outline = ("M14 26H35C26 4 62 4 53 26H76V47C98 38 98 74 76 65V88H14V66C30 72 30 42 14 48Z")
    return group(group(path(outline, "blue", sw=2.5), line("M19 42V31H36", "#ffffffaa", 2.5),
                       text("话", 50, 57, 34, "#fffbe8", "sans", "#143c78", 3), x=-50, y=-50), x=50, y=51, rotate=-10)


def _fortune_card():
    return group(rect(-31, -42, 62, 84, "red", 8, sw=2.5), rect(-26, -37, 52, 74, None, 5, "#ffe08a", 1.5),
                 gloss(-28, -39, 56, 22, 6, 0.22), star(0, 0, 31, "gold", points=4, inner=0.72, sw=1),
                 text("福", 0, -1, 29, "#a01a14", "kai", "#a01a14", 1), x=50, y=50, rotate=10)


def _starfish():
    outline = "M%.1f %.1f" % polar(50, 54, 20, -28) + "".join(
        "C%.1f %.1f %.1f %.1f %.1f %.1f" % (*polar(50, 54, 57, 72 * i + 2), *polar(50, 54, 57, 72 * i + 14),
                                            *polar(50, 54, 20, 72 * i + 44)) for i in range(5))
    return [path(outline + "Z", radial("#ffd070", "#f2682c", r=0.6), "#8c300a", 2.5), circle(50, 54, 4, "#fff3d0"),
            [circle(*polar(50, 54, r, 8 + 72 * i), 3.4 - r / 20, "#fff3d0") for i in range(5) for r in (13, 24, 35)]]


def _score():
    return [circle(50, 52, 41, "#143c78"), circle(50, 49, 41, "silver"), circle(50, 49, 32, "blue", sw=1.5),
            star(50, 50, 25, "gold", sw=1.5), line("M20 36A33 33 0 0 1 40 17", "#ffffff", 3)]


def _gem():
    return [path("M26 18H74L94 42L50 90L6 42Z", "blue", sw=2.5), path("M26 18L34 42H6ZM74 18L66 42H94Z", "#b8e8ff"),
            path("M50 18L34 42H66Z", "#effcff"), path("M34 42H66L50 90Z", "#7fd0fa"), sparkle().at(74, 24, 30)]


CURRENCIES = {"bean": _bean, "coin": _coin, "ingot": _ingot, "roomCard": _room_card, "ticket": _ticket,
              "fragment": _fragment, "fortuneCard": _fortune_card, "starfish": _starfish, "score": _score, "gem": _gem}


def _strew(item, places):
    piece = canvas(100, 100, CURRENCIES[item]())
    return [piece.at(x, y, size, rotate=(i * 37) % 50 - 25 if i else 0) for i, (x, y, size) in enumerate(places)]


def chest(tone="red", size=100, item=None, trim="gold"):
    """A treasure chest: shut, or open on a heap of one of the CURRENCIES."""
    body = [rect(12, 52, 76, 38, tone, 5), line("M14 66H86M14 78H86", TONES[tone].edge, 1, opacity=0.4),
            mirrored(50, rect(20, 52, 10, 38, trim, sw=1.5)), rect(9, 84, 82, 8, trim, 3, sw=1.5)]
    lock = [rect(8, 49, 84, 9, trim, 3, sw=1.5), path("M39 46H61V62Q61 70 50 74Q39 70 39 62Z", trim, sw=1.5),
            circle(50, 57, 3.6, "#3a1a08"), line("M50 58V65", "#3a1a08", 3)]
    if item:
        top = [path("M16 50L10 16Q50 2 90 16L84 50Z", blend(TONES[tone].dark, "#000000", 0.25), trim, 4),
               halo().at(50, 38, 84),
               _strew(item, [(50, 27, 32), (33, 35, 30), (67, 35, 30), (23, 45, 28), (77, 45, 28), (42, 43, 30),
                             (60, 44, 30)])]
    else:
        top = [path("M11 52V40Q11 17 32 17H68Q89 17 89 40V52Z", tone), gloss(20, 21, 60, 12, 6, 0.4),
               mirrored(50, path("M20 51V38Q20 20 31 16H39Q30 22 30 38V51Z", trim, sw=1.5))]
    return canvas(100, 100, shadow(top, body, lock, dy=2, radius=1.3), item and sparkle().at(80, 20, 24)).fit(size)


def sack(tone="red", size=100, item=None, character="福"):
    """A tied purse, or an open one full of one of the CURRENCIES."""
    if item:
        top = [ellipse(50, 36, 29, 9, TONES[tone].edge),
               _strew(item, [(50, 19, 32), (35, 29, 30), (65, 29, 30), (50, 33, 30)])]
        neck = path("M19 35Q50 48 81 35Q84 45 73 49Q50 56 27 49Q16 45 19 35Z", "gold", sw=1.5)
    else:
        top = path("M38 36L26 13Q36 16 41 9Q50 15 59 9Q64 16 74 13L62 36Z", tone)
        neck = [rect(33, 31, 34, 8, "gold", 4, sw=1.5), line("M62 37Q74 38 78 50M62 37Q68 44 67 52", "#ffe08a", 2.5)]
    belly = "M28 46" if item else "M37 36"
    body = path(belly + "C4 58 6 93 34 93H66C94 93 96 58 " + ("72 46Z" if item else "63 36Z"), tone)
    return canvas(100, 100, shadow(top, body, neck, dy=2, radius=1.3), line("M23 60Q17 70 21 79", "#ffffff66", 3),
                  star(50, 71, 19, "gold", points=4, inner=0.72, sw=1),
                  text(character, 50, 70, 18, "#a01a14", "kai")).fit(size)


_HEAPS = [
    [(50, 52, 72)],
    [(36, 46, 58), (64, 58, 58)],
    [(50, 28, 42), (35, 48, 42), (65, 48, 42), (23, 71, 42), (77, 71, 42), (50, 73, 42)],
]


def heap(item="bean", level=3, size=100):
    """More and more of one of the CURRENCIES: one, two, a pile, a sack, and at level 5 a chest."""
    if level <= len(_HEAPS):
        return canvas(100, 100, shadow(_strew(item, _HEAPS[level - 1]), dy=2, radius=1.3)).fit(size)
    holder = sack("red", item=item) if level == 4 else chest("red", item=item)
    return holder.over(_strew(item, [(16, 84, 27), (85, 85, 25)])).fit(size)
