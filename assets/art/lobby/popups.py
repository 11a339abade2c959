"""The animations of the busy indicator and of the rewards popup's title, and the board of a toast."""
from kit import *

# Three tiles hop one after the other.
HOPPERS = {"red": "中", "green": "發", "white": "白"}


def hop(start):
    return {"offset": [(start, [0, 0]), (start + 0.2, [0, 34], "sineOut"), (start + 0.4, [0, 0], "sineIn")],
            "rotation": [(start, 0), (start + 0.2, -7, "sineOut"), (start + 0.4, 0, "sineIn")]}


armature("sprite/sfx/Loading.layout",
         [bone("glow", halo(200), opacity=90),
          *(bone(name, tile(face, 96), 80 * (i - 1), 0) for i, (name, face) in enumerate(HOPPERS.items()))],
         movement("Loading", 1.1, loop=True, **{name: hop(0.18 * i) for i, name in enumerate(HOPPERS)}))

STARS = {"star1": (-250, 62), "star2": (236, 78), "star3": (-130, 104), "star4": (150, 120), "star5": (292, 8)}
TURN = 360 / 16  # From one ray to the next, so that the loop has no seam.


def twinkle(start):
    return {"scale": [(start, 0.5), (start + 0.4, 1.2, "sineOut"), (start + 0.8, 0.5, "sineIn")]}


armature("sprite/sfx/ObtainTitle.layout",
         [bone("light", rays(520), 0, 10), bone("ribbon", ribbon(None, "red", 600, 124)),
          bone("title", word("恭喜获得", 72, "grand"), 0, 14),
          *(bone(name, sparkle(48), x, y) for name, (x, y) in STARS.items())],
         movement("huode_chuxian", 0.5,
                  light={"scale": [(0, 0), (0.5, 1, "sineOut")]},
                  ribbon={"scale": [(0, [0, 1]), (0.3, [1, 1], "backOut")]},
                  title={"scale": [(0.1, 2.4), (0.4, 1, "backOut")], "opacity": [(0.1, 0), (0.25, 255)]},
                  **{name: {"scale": [(0.3, 0), (0.5, 0.5)]} for name in STARS}),
         movement("huode_xunhuan", 2, loop=True, light={"rotation": [(0, 0), (2, TURN)]},
                  **{name: twinkle(0.3 * i) for i, name in enumerate(STARS)}))

picture("banner/board_fuzi.png", band(720, 60, "#0c1118", 0.88))
