"""Mahjong tiles and playing cards."""

from .lettering import text
from .svg import canvas, circle, group, line, linear, path, rect, shadow, star

_RED, _GREEN, _BLUE, _INK = "#c0281f", "#157a4c", "#1f5496", "#1b2430"
_TINTS = {"r": _RED, "g": _GREEN, "b": _BLUE}


def _grid(columns, rows):
    return [(x, y) for y in rows for x in columns]


# For each rank: the size of a mark, where the marks lie on a face of 72 by 96, and their colours.
_DOTS = {
    2: (15, _grid([36], [27, 69]), "gb"),
    3: (12, [(17, 20), (36, 48), (55, 76)], "brg"),
    4: (13, _grid([20, 52], [28, 68]), "bggb"),
    5: (11.5, _grid([18, 54], [21, 75]) + [(36, 48)], "bggbr"),
    6: (11, _grid([22, 50], [18, 54, 78]), "ggrrrr"),
    7: (9.5, [(15, 14), (36, 23), (57, 32)] + _grid([24, 48], [59, 81]), "gggrrrr"),
    8: (10, _grid([23, 49], [15, 37, 59, 81]), "b" * 8),
    9: (10, _grid([14, 36, 58], [20, 48, 76]), "bbbrrrggg"),
}
_STICKS = {
    2: (36, _grid([36], [27, 69]), "gg"),
    3: (36, [(36, 27), (19, 69), (53, 69)], "ggg"),
    4: (36, _grid([21, 51], [27, 69]), "gggg"),
    5: (36, _grid([15, 57], [27, 69]) + [(36, 48)], "ggggr"),
    6: (36, _grid([15, 36, 57], [27, 69]), "g" * 6),
    7: (25, [(36, 19)] + _grid([15, 36, 57], [48, 77]), "r" + "g" * 6),
    8: (36, [(x, y, lean * side) for y, side in ((27, 1), (69, -1))
             for x, lean in ((10, 0), (27, 24), (45, -24), (62, 0))], "g" * 8),
    9: (25, _grid([15, 36, 57], [19, 48, 77]), "grg" * 3),
}


def _dot(r, color, x, y):
    return [circle(x, y, r * 0.86, "#fffffb", color, r * 0.28), circle(x, y, r * 0.4, color)]


def _stick(length, color, x, y, lean=0):
    top = -length / 2
    return group(rect(-4, top, 8, length, color, 3), [rect(-6, at, 12, 4, color, 2) for at in (top, -2, -top - 4)],
                 line(f"M0 {top + 5}V-4M0 4V{-top - 5}", "#ffffffaa", 1.3), x=x, y=y, rotate=lean)


def _great_dot():
    return [circle(36, 48, 29, None, _GREEN, 4.5), star(36, 48, 25, _BLUE, points=12, inner=0.72),
            circle(36, 48, 15, "#fffffb"), _dot(13, _RED, 36, 48)]


def _sparrow():
    return [[line(f"M40 58Q{x} 70 {x + 6} {y}", color, 4)
             for x, y, color in ((44, 90, _GREEN), (52, 86, _RED), (59, 78, _BLUE))],
            line("M28 62L24 78M35 62L33 78", _RED, 2), line("M10 79H40", _GREEN, 4),
            path("M20 20Q30 10 36 22Q38 32 48 40Q58 56 40 64Q18 66 18 42Q24 32 20 20Z", _GREEN),
            path("M30 38Q50 30 66 44Q54 44 56 54Q38 58 30 38Z", _BLUE, "#fffffb", 1.5),
            path("M21 19L8 24L22 27ZM24 15Q22 4 30 9Q38 3 35 17Z", _RED), circle(27, 21, 2.4, "#fffffb")]


def tile_face(name):
    """The carving of a tile on 72 by 96: "1m" to "9m" (characters), "1s" (bamboo), "1p" (dots), or one character."""
    if name == "白":
        marks = [rect(12, 14, 48, 68, None, 4, _BLUE, 5), rect(20, 22, 32, 52, None, 2, _BLUE, 2)]
    elif len(name) == 1:
        color = {"中": _RED, "發": _GREEN, "发": _GREEN}.get(name, _INK)
        marks = text(name, 36, 47, 62, color, "kai", color, 1.8)
    elif name[1] == "m":
        marks = [text("一二三四伍六七八九"[int(name[0]) - 1], 36, 25, 43, _INK, "kai", _INK, 1.2),
                 text("萬", 36, 68, 47, _RED, "kai", _RED, 1)]
    elif name[0] == "1":
        marks = _great_dot() if name[1] == "p" else _sparrow()
    else:
        table, draw = (_DOTS, _dot) if name[1] == "p" else (_STICKS, _stick)
        size, places, tints = table[int(name[0])]
        marks = [draw(size, _TINTS[tint], *place) for place, tint in zip(places, tints)]
    return canvas(72, 96, marks)


def tile(name=None, h=128):
    """An upright tile; without a name, its back."""
    back, front = ("#2fae86", "ivory") if name else ("#ebe4d0", "jade")
    return canvas(90, 128, shadow(rect(3, 2, 84, 120, back, 10, "#0b4f40", 1), dy=2, radius=1.3),
                  rect(3, 11, 84, 60, "#d5ccb4", 10), rect(3, 19, 84, 103, front, 10, sw=1),
                  name and tile_face(name).at(45, 71, scale=0.95)).fit(h * 90 / 128, h)


_SUITS = {
    "spade": "M50 4C38 26 8 40 8 61C8 80 34 85 46 68C45 82 41 90 33 96H67C59 90 55 82 54 68C66 85 92 80 92 61"
             "C92 40 62 26 50 4Z",
    "heart": "M50 94C38 72 6 56 6 31C6 6 42 0 50 28C58 0 94 6 94 31C94 56 62 72 50 94Z",
    "club": "M46 66C36 86 5 82 5 59C5 42 24 34 37 45C20 28 31 5 50 5S80 28 63 45C76 34 95 42 95 59C95 82 64 86 54 66"
            "C55 82 59 90 67 96H33C41 90 45 82 46 66Z",
    "diamond": "M50 3Q66 30 88 50Q66 70 50 97Q34 70 12 50Q34 30 50 3Z",
}


def suit(name, size=100, fill=None):
    """The pip of spade, heart, club or diamond."""
    return canvas(100, 100, path(_SUITS[name], fill or (_RED if name in ("heart", "diamond") else _INK))).fit(size)


def playing_card(rank=None, suit_name="spade", h=190):
    """A card of rank "2" to "A", or "JOKER" in the colour of the suit; without a rank, its back."""
    color = _RED if suit_name in ("heart", "diamond") else _INK
    if rank is None:
        lattice = [star(x, y, 8, "#ffe08a44", points=4, inner=0.55)
                   for x, y in _grid(range(26, 120, 22), range(27, 170, 22))]
        marks = [rect(11, 10, 118, 166, "red", 7, sw=0), lattice, rect(15, 14, 110, 158, None, 5, "#ffe08a", 1.5),
                 circle(70, 93, 29, "lacquer", "gold", 3), text("福", 70, 92, 36, "#ffe08a", "kai")]
    elif rank == "JOKER":
        marks = [[text(letter, 23, 24 + 25 * i, 27, color, "serif") for i, letter in enumerate(rank)],
                 path("M58 150L48 112Q66 114 74 128Q74 102 87 88Q100 102 100 128Q108 114 124 112L116 150Z", color),
                 [circle(x, y, 6, "gold", sw=1) for x, y in ((48, 110), (87, 86), (124, 110))],
                 rect(55, 148, 64, 13, "gold", 5, sw=1)]
    else:
        index = group(text(rank, 0, 0, 46, color, "serif"), x=30, y=31, scale=(0.78 if len(rank) > 1 else 1, 1))
        marks = [index, suit(suit_name).at(30, 76, 32), suit(suit_name).at(92, 136, 72)]
    blank = rect(3, 2, 134, 182, linear("#ffffff", "#efe9d8"), 12, "#a59c86", 1)
    return canvas(140, 190, shadow(blank, dy=2, radius=1.3), marks).fit(h * 140 / 190, h)


def fan(*pieces, spread=16):
    """Cards or tiles held in a fan."""
    h, middle = pieces[0].h, (len(pieces) - 1) / 2
    w = h * (1.05 + middle * spread / 30)
    return canvas(w, h * (1.1 + middle * spread / 200),
                  [group(piece.at(0, -h * 0.9), x=w / 2, y=h * 1.45, rotate=(i - middle) * spread)
                   for i, piece in enumerate(pieces)])
