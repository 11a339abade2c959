"""Where each tile of each seat lies. Places are written for the screen, from its top left corner."""

from art.mj.tiles import LYING
from kit import *

WIDTH = SCREEN[0]
SIDE_HAND = 1152  # The inner edge of the right seat's tiles; the left seat mirrors it.
ON_TOP = 1000  # Added to the drawing order of a tile that lies on others.
TOP_LAID_SHIFT = 200  # The table adds this to the top seat's laid hand.


def lying(seat, x, y, scale=1, back="00", layer=0):
    """A tile that lies face up. The faces of the side seats are turned towards their owners."""
    body = {"bottom": "B_peng", "top": "T_show"}.get(seat, "L_show")
    w, depth, thickness = (each * scale for each in LYING[body])
    if seat in ("bottom", "top"):
        front = {"x": w * 0.03, "y": 0, "w": w * 0.94, "h": depth, "r": 0, "sx": 1}
    else:  # The left seat is drawn mirrored, so its faces are mirrored beforehand.
        front = {"x": 0, "y": 0 if seat == "left" else depth, "w": depth, "h": w, "r": -90,
                 "sx": -1 if seat == "left" else 1}
    return {"x": x, "y": y - layer * thickness, "inx": round(y) + layer * ON_TOP,
            "bg": {"t": f"{body}_{back}", "x": 0, "y": 0, "sx": scale, "sy": scale},
            "front": front | {"cx": 0, "cy": 0, "sy": 1}}


def standing(body, x, y):
    return {"x": x, "y": y, "inx": round(y), "bg": {"t": body, "x": 0, "y": 0, "sx": 1, "sy": 1}}


def melds(seat, place):
    """`place` gives a tile's corner from the number of its meld and its own, counted over all melds."""
    slots = {i: lying(seat, *place(i // 3, i)) for i in range(12)}
    for meld in range(4):  # At the sides a kong's fourth tile juts out, or it would read as part of the column.
        x, y = place(meld, 3 * meld + 1)
        slots[101 + 3 * meld] = lying(seat, x - 12 if seat in ("left", "right") else x, y, layer=1)
    return slots


def wins(seat, room, place, scale=1):
    """When the places are used up, more tiles are piled on the first."""
    return [lying(seat, *place(i % room), scale, "hu", i // room) for i in range(24)]


def grid(place):
    return [place(i % 10, i // 10) for i in range(30)]


def kinds(seat, **tables):
    """Measures each kind from its first slot, and a laid hand from the standing one."""
    slots = {kind: each if isinstance(each, dict) else dict(enumerate(each)) for kind, each in tables.items()}
    result = {}
    for kind, table in slots.items():
        first = slots["sp" if kind == "tp" else kind][0]
        x, y = first["x"], first["y"]
        measured = {number: slot | {"x": slot["x"] - x, "y": slot["y"] - y} for number, slot in table.items()}
        result[kind] = {"x": WIDTH - x if seat == "left" else x, "y": y, "c": measured}
    return result


def side(seat):
    """Melds gather at the far end. The right seat's rows run away from the player, the left seat's towards him."""
    def hand(slot):
        return 132 + 31 * slot

    def along(step):
        return 9 - step if seat == "right" else step

    return kinds(
        seat,
        sp=[standing("L_show_stand", SIDE_HAND + 2, hand(i if seat == "right" else 13 - i) - 6) for i in range(14)],
        tp=[lying(seat, SIDE_HAND, hand(i)) for i in range(14)],
        pg=melds(seat, lambda meld, i: (SIDE_HAND, 96 + 31 * i + 5 * meld)),
        # The column stops short of the bar of claims, which stands below it on the right.
        cp=grid(lambda step, row: lying(seat, 894 + 46 * row, 160 + 31 * along(step))),
        hp=wins(seat, 10, lambda i: (1080, 190 + 31 * along(i))))


data("json/blockSiteCfg.json", {
    "bottom": kinds(
        "bottom",
        sp=[standing("mine_hand", 25, 615)],
        tp=[],
        pg=melds("bottom", lambda meld, i: (1256 - 53 * i - 12 * meld, 664)),
        cp=grid(lambda step, row: lying("bottom", 457 + 42 * step, 422 + 49 * row, 0.79)),
        hp=wins("bottom", 8, lambda i: (884 + 33 * i, 552), 0.63)),
    "right": side("right"),
    "top": kinds(
        "top",
        sp=[standing("T_show_stand", 432 + 36 * i, 24) for i in range(14)],
        tp=[lying("top", 432 + 36 * i - TOP_LAID_SHIFT, 26) for i in range(14)],
        pg=melds("top", lambda meld, i: (396 + 36 * i + 6 * meld, 26)),
        cp=grid(lambda step, row: lying("top", 835 - 42 * step, 206 - 50 * row, 1.17)),
        hp=wins("top", 8, lambda i: (340 - 36 * (i % 4), 40 + 43 * (i // 4)))),
    "left": side("left"),
})
