"""The faces of the tiles, and their bodies as each seat sees them."""

from kit import *

# Faces and bodies alternate all over the table; in one texture they are one draw call.
faces = sheet("game/mj/MJTablePlist", prefix="game/mj/MJPic/")
table = sheet("game/mj/MJTablePlist", prefix="game/mj/MJTable/")

FACE = (90, 110)
EDGE = "#4a4634"
JADE = ("#6fe0b0", "#2fae86", "#14745a")
AMBER = ("#ffe08a", "#f2ac30", "#b86a12")
IVORY = linear("#fffffc", "#f3eddb")
# Lying bodies: the width, the depth of the face and the thickness below it.
LYING = {"B_peng": (54, 62, 16), "T_show": (36, 43, 11), "L_show": (46, 32, 11)}


def face(carving):
    return canvas(*FACE, carving.at(45, 55, scale=1.04))


for suit_number, letter in enumerate("msp"):
    for point in range(1, 10):
        faces[f"my_hand_{suit_number}_{point}"] = face(tile_face(f"{point}{letter}"))
for point, honour in enumerate("東南西北中發白", 1):
    faces[f"my_hand_3_{point}"] = face(tile_face(honour))
faces["my_hand_3_8"] = face(word("任意", 40, "rust", "kai", vertical=True))


def standing(front=IVORY, top=JADE[1], band_color="#d9d1ba"):
    """An upright tile from the front: its back and its thickness show above the face."""
    return canvas(90, 131, rect(1, 6, 88, 125, "#00000055", 11), rect(1, 1, 88, 126, top, 10, EDGE, 1),
                  rect(6, 2.5, 78, 3, "#ffffff55", 2), rect(1.5, 10, 87, 60, band_color, 9),
                  rect(1.5, 20, 87, 106.5, front, 9), rect(3.5, 22, 83, 102, None, 7, "#ffffffb0", 1.5))


def lying(w, depth, thickness, up=True, back=JADE):
    """A tile on the cloth, seen from the player's side."""
    r, h = w * 0.12, depth + thickness
    lower, upper, top = (back[1], "#d3cab0", IVORY) if up else ("#d3cab0", back[2], linear(*back[:2]))
    return canvas(w, h + 2, rect(0, 4, w, h - 2, "#00000050", r), rect(0.5, 0.5, w - 1, h - 1, lower, r),
                  rect(0.5, 0.5, w - 1, depth + thickness * 0.5, upper, r), rect(0.5, 0.5, w - 1, depth, top, r),
                  rect(2, 2, w - 4, depth - 3, None, r - 1, "#ffffff90", 1),
                  rect(0.5, 0.5, w - 1, h - 1, None, r, EDGE, 0.9))


def from_behind():
    return canvas(36, 58, rect(0, 6, 36, 52, "#00000050", 5), rect(0.5, 0.5, 35, 54, IVORY, 4),
                  rect(0.5, 8, 35, 20, JADE[0], 3), rect(0.5, 13, 35, 41.5, linear(JADE[1], "#1d8f6c"), 4),
                  rect(3, 15, 30, 2, "#ffffff50", 1), rect(0.5, 0.5, 35, 54, None, 4, "#0b4034", 0.9))


def from_the_side():
    """An upright tile of the right seat, with its back to the middle of the table."""
    def side(points, fill):
        return polygon(points, fill, "#0b4034", 0.8)

    return canvas(42, 56, polygon([(0, 24), (24, 24), (26, 55), (0, 56)], "#00000038"),
                  side([(20, 1), (20, 32), (3, 53), (3, 22)], linear(JADE[1], "#1d8f6c", angle=180)),
                  side([(20, 32), (28, 32), (11, 53), (3, 53)], JADE[2]),
                  side([(28, 32), (41, 32), (24, 53), (11, 53)], "#d3cab0"),
                  side([(20, 1), (28, 1), (28, 32), (20, 32)], JADE[0]),
                  side([(28, 1), (41, 1), (41, 32), (28, 32)], IVORY))


for name, shape in LYING.items():
    twin = name[:2] + "down"
    table[f"{name}_00"], table[f"{twin}_00"] = lying(*shape), lying(*shape, up=False)
    table[f"{name}_hu"], table[f"{twin}_hu"] = lying(*shape, back=AMBER), lying(*shape, up=False, back=AMBER)
# The three tiles that a side seat passes on, from the nearest to the furthest.
for number, w in ((6, 58), (7, 56), (8, 54)):
    table[f"L_down_0{number}"] = lying(w, 32, 13, up=False)

table.update(
    mine_hand=standing(),
    opposite_block_back_30=standing(linear(*JADE[:2]), "#ebe4d0", JADE[2]),
    T_show_stand=from_behind(),
    L_show_stand=from_the_side(),
    mine_hand_light=canvas(130, 170, blur(5, rect(17, 17, 96, 135, None, 13, "#ffd24a", 7)),
                           rect(18, 18, 94, 132, None, 12, "#fff3b0", 3)),
    Image_Jing=canvas(*FACE, rect(2, 1, 86, 105, "#ffc83c38", 9), path("M2 10Q2 1 11 1H52L2 51Z", "red", sw=0),
                      line("M52 1L2 51", "gold", 2), text("精", 18, 16, 24, "#fff3d0")),
    Pointer=canvas(36, 64, shadow(polygon([(3, 13), (18, 3), (33, 13), (18, 39)], "gold", sw=1.5), dy=2, radius=1),
                   polygon([(4, 13), (18, 4), (32, 13), (18, 19)], "#fff6c8"),
                   polygon([(18, 19), (32, 13), (18, 38)], "#d07c10", opacity=0.7)),
)
