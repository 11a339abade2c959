"""The lucky wheel: its face, its pointer, and the lights that play on it."""

from kit import *

SIZE = 470
MIDDLE = SIZE / 2
FACE = 202
RIM = 217


def wedge(degrees, fill, **keys):
    left, right = polar(MIDDLE, MIDDLE, FACE, degrees - 22.5), polar(MIDDLE, MIDDLE, FACE, degrees + 22.5)
    return path(f"M{MIDDLE} {MIDDLE}L{left[0]} {left[1]}A{FACE} {FACE} 0 0 1 {right[0]} {right[1]}Z", fill, **keys)


def ring(art, first, count):
    return canvas(SIZE, SIZE, [art.at(*polar(MIDDLE, MIDDLE, RIM, first + 360 * i / count)) for i in range(count)])


picture("lobby/Activity/wheel_face.png", canvas(
    SIZE, SIZE, circle(MIDDLE, MIDDLE, 232, GILT, "#7a4208", 1.5), circle(MIDDLE, MIDDLE, 227, "#b3221c", "#64110e", 1.5),
    circle(MIDDLE, MIDDLE, FACE + 4, GILT),
    [wedge(45 * i, "#ffe2a0" if i % 2 else "#fffaea", stroke="#d9a441", sw=2) for i in range(8)],
    circle(MIDDLE, MIDDLE, FACE, radial((0.25, "#e8961e55"), (0.6, "#e8961e00"), (0.92, "#96520c00"), "#96520c44")),
    [circle(*polar(MIDDLE, MIDDLE, RIM, 22.5 * i), 6, "gold", sw=1) for i in range(16)]))

sheet("lobby/Activity/ActivityPlist")["wheel_pointer"] = canvas(
    130, 200, shadow(path("M65 6L88 62H42Z", "red", GILT, 3)), disc("red", 124).holding(word("福", 56, "gold"), 74, -2).at(65, 100))

bulb = canvas(36, 36, halo(36, "#fff3c0").at(18, 18), circle(18, 18, 6, "white"))
armature("lobby/Activity/wheel_idle.armature", [bone("even", ring(bulb, 0, 8)), bone("odd", ring(bulb, 22.5, 8))],
         movement("daiji", 1, loop=True, even={"opacity": [(0, 255), (0.5, 0), (1, 255)]},
                  odd={"opacity": [(0, 0), (0.5, 255), (1, 0)]}))
armature("lobby/Activity/wheel_selected.armature", [bone("sparks", ring(sparkle(34), 22.5, 8))],
         movement("xuanzhong", 0.8, loop=True, sparks={"scale": [(0, 0.98), (0.4, 1.03), (0.8, 0.98)],
                                                       "opacity": [(0, 120), (0.4, 255), (0.8, 120)]}))
armature("lobby/Activity/wheel_win.armature",
         [bone("light", canvas(SIZE, SIZE, glow(wedge(0, "#ffb02e44", stroke="#ff5a2a", sw=5), radius=4)))],
         movement("zhongjiang", 0.6, loop=True, light={"opacity": [(0, 255), (0.3, 90), (0.6, 255)]}))
