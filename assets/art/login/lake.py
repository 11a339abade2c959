"""The lake at moonrise behind the login screen: peaks in mist, a pavilion, a bridge, lotus and plum blossom."""

import math
import random

from kit import *

WIDTH, HEIGHT = 1334, 750
SHORE = 500
SILHOUETTE = "#07262b"
TIMBER = "#5c1512"
GLOW = radial("#ffc470cc", "#ffa04000")
LAMPLIGHT = linear("#ffe39a", "#ee9436")

# Each range is its paint and its peaks as (x, height, half width), from the farthest to the nearest.
RANGES = [
    (linear("#2f7f74", "#b9cfa0"), [(60, 250, 90), (260, 210, 80), (420, 150, 70), (560, 84, 80), (760, 70, 90),
                                    (900, 140, 66), (1050, 220, 74), (1250, 260, 90)]),
    (linear("#14585a", (.6, "#2c7c6e"), "#8fbf9a"), [(-10, 210, 80), (140, 170, 70), (350, 130, 62), (480, 56, 70),
                                                     (850, 48, 70), (975, 128, 54), (1160, 185, 66), (1330, 170, 70)]),
    (linear("#0a363c", (.7, "#12504e"), "#3f8a74"), [(20, 120, 90), (300, 50, 110), (1040, 50, 90), (1290, 120, 80)]),
]


def sky(chance):
    stars = [circle(chance.uniform(0, WIDTH), chance.uniform(0, 260), chance.uniform(.5, 1.5), "paper",
                    opacity=chance.uniform(.2, .8)) for _ in range(110)]
    seas = [circle(x, y, r, "#e9bd6e", opacity=.28) for x, y, r in [(590, 160, 38), (750, 140, 24), (770, 320, 46)]]
    return [rect(0, 0, WIDTH, SHORE, linear("#08222f", (.45, "#11504f"), (.8, "#3f9078"), "#d9cf94")), stars,
            circle(667, 245, 430, radial((.35, "#ffe9ac8c"), (.6, "#cfe6a829"), "#cfe6a800")),
            circle(667, 245, 186, radial("#fffbe8", (.8, "#ffefbc"), "#fbdc92")), blur(12, seas)]


def mist(x, y, scale, opacity):
    """A banded cloud, as on lacquerware."""
    outline = ("M0 0h150a11 11 0 0 1 0 22h-42a7 7 0 0 0 0 14h112a11 11 0 0 1 0 22h-190a11 11 0 0 1 0-22h22"
               "a7 7 0 0 0 0-14h-52a11 11 0 0 1 0-22z")
    return group(path(outline, linear("#fff3cc", "#9fd0ad80")), x=x, y=y, scale=scale, opacity=opacity)


def mountains(fill, peaks):
    def ridge(x):
        height = max(h * math.exp(-abs((x - middle) / half) ** 2.3) for middle, h, half in peaks)
        roughness = math.sin(x / 13 + len(peaks)) * 2.6 + math.sin(x / 5.3) * .6 + math.sin(x / 31) * 4
        return SHORE - height - roughness * min(1, height / 70)

    return polygon([(-4, SHORE), *((x, ridge(x)) for x in range(-4, WIDTH + 8, 4)), (WIDTH + 8, SHORE)], fill)


def roof(y, half, rise, top):
    return path(f"M{-half} {y - 16}Q{16 - half} {y + 2} {44 - half} {y}H{half - 44}Q{half - 16} {y + 2} {half} {y - 16}"
                f"Q{top + 26} {y - 10} {top} {y - rise}H{-top}Q{-top - 26} {y - 10} {-half} {y - 16}z",
                SILHOUETTE, stroke="#d9b4688c", sw=1.4)


def pavilion():
    """Two players at a table, by lamplight."""
    dark = "#2a1410"
    player = group(circle(0, -58, 7, dark), circle(-3, -67, 3.4, dark),
                   path("M-13 0q-3-44 11-50q9 2 12 12l16 3v5l-17 1q7 12 7 29z", dark), x=-48)
    lattice = "".join(f"M{x} -164v34" for x in range(-40, 41, 10)) + "M-46-148h92M-74-92h148"
    railing = "".join(f"M{x} -24V0" for x in range(-96, 97, 12)) + "M-100-24h200"
    return group(circle(0, -66, 170, GLOW, opacity=.55), rect(-72, -104, 144, 104, LAMPLIGHT),
                 mirrored(0, player), path("M-22-32h44v5h-17v27h-10v-27h-17z", dark),
                 [rect(x - 4, -104, 8, 104, TIMBER) for x in (-72, -26, 26, 72)],
                 rect(-46, -166, 92, 36, LAMPLIGHT), line(lattice, TIMBER, 2.4),
                 roof(-100, 132, 36, 50), roof(-162, 98, 54, 3), circle(0, -222, 6, "#e8b04e"),
                 line(railing, SILHOUETTE, 3), path("M-200 14V-22q40-6 70 18h240v8h22v10z", SILHOUETTE), x=196, y=492)


def bridge():
    posts = "".join(f"M{x} {x * x / 330 - 76:.0f}v-17" for x in range(-140, 141, 28))
    return group(path("M-200 2q40-4 70-28q130-104 260 0q30 20 80 8V2H48a48 52 0 0 0-96 0z", SILHOUETTE),
                 line(posts + "M-140-28Q0-148 140-28", SILHOUETTE, 4), x=1130, y=504)


def water(chance, shore):
    def glint():
        depth = chance.random()
        return ellipse(667 + chance.gauss(0, 60 + depth * 90), SHORE + 4 + depth * 240, chance.uniform(8, 25 + depth * 35),
                       .8 + depth, "#ffe7a6", opacity=chance.uniform(.15, .6) * (1 - depth * .8))

    ripples = [ellipse(chance.uniform(0, WIDTH), chance.uniform(SHORE + 10, HEIGHT), chance.uniform(20, 80), 1,
                       "#8fd8c0", opacity=.13) for _ in range(90)]
    return [rect(0, SHORE, WIDTH, HEIGHT - SHORE, linear("#5c9f82", (.2, "#1c6a5e"), "#06262a")),
            group(blur(3, shore), y=SHORE * 1.8 + 8, scale=(1, -.8), opacity=.38), ripples, [glint() for _ in range(130)],
            rect(0, 0, WIDTH, HEIGHT, linear((.6, "#02141600"), "#02141699"))]


def lotus_leaf(x, y, r):
    veins = "".join("M0 0L{:.0f} {:.0f}".format(*polar(0, 0, r * .92, angle)) for angle in range(0, 360, 30))
    return group(circle(0, 16, r, "#031a1c80"), circle(0, 0, r, radial("#0c4a3e", "#1f8a68"), stroke="#5cc79c80", sw=3),
                 line(veins, "#7fdcb24d", 2), x=x, y=y, scale=(1, .34))


def lotus(x, y, scale):
    petal = path("M0 0C-24-16-18-46 0-62C18-46 24-16 0 0z", linear("#f77f9a", "#fff1ea"), stroke="#c2506a99", sw=1)
    return group(circle(0, -24, 80, GLOW, opacity=.3),
                 [group(petal, rotate=angle) for angle in (-78, 78, -52, 52, -26, 26, 0)], x=x, y=y, scale=scale)


def plum_flower(x, y, r, turn):
    petals = [circle(*polar(0, 0, 6, angle), 5, "#ffc9cf", stroke="#e2788a", sw=.6) for angle in range(0, 360, 72)]
    return group(petals, circle(0, 0, 3.6, "#e8566e"), circle(0, 0, 1.7, "gold"), x=x, y=y, scale=r / 10, rotate=turn)


def plum_bough(seed, x, y, heading, length):
    chance = random.Random(seed)
    wood, flowers = [], []

    def grow(x, y, heading, length, width):
        for step in range(4):
            side = (-1) ** step
            heading += chance.uniform(.12, .34) * side
            dx, dy = math.cos(heading) * length / 4, math.sin(heading) * length / 4
            wood.append(line(f"M{x:.0f} {y:.0f}L{x + dx:.0f} {y + dy:.0f}", "#1d1216", width))
            x, y, width = x + dx, y + dy, width * .74
            if width > 2.4:
                grow(x, y, heading + chance.uniform(.5, .9) * side, length * .44, width * .62)
            if width < 6 and chance.random() < .62:
                flowers.append(plum_flower(x + chance.uniform(-6, 6), y + chance.uniform(-6, 6), chance.uniform(5, 12),
                                           math.degrees(heading)))

    grow(x, y, heading, length, 20)
    return [wood, flowers]


def lake():
    chance = random.Random(8)
    shore = [[mountains(*each) for each in RANGES], pavilion(), bridge()]
    clouds = [(300, 300, .9, .4), (830, 110, .8, .35), (900, 320, .6, .35), (350, 120, .55, .25)]
    leaves = [(60, 640, 70), (215, 672, 56), (110, 716, 96), (300, 732, 48), (1280, 636, 62), (1120, 668, 50),
              (1230, 706, 92)]
    return canvas(WIDTH, HEIGHT, sky(chance), [mist(*each) for each in clouds], shore, water(chance, shore),
                  [lotus_leaf(*each) for each in leaves], lotus(150, 672, 1), lotus(48, 632, .6), lotus(1190, 668, .85),
                  plum_bough(3, WIDTH + 10, 24, 2.78, 400), plum_bough(11, -10, 10, .08, 330), opaque=True)


def hanging_lantern(character, cord):
    body = group(circle(0, 0, 98, radial("#ffb75abf", "#ff8a3a00")),
                 ellipse(0, 0, 52, 42, radial("#ffc861", (.55, "#ee4f2b"), "#a3170f")),
                 [ellipse(0, 0, rx, 42, None, stroke="#8d130c59", sw=1.4) for rx in (17, 34, 46)],
                 line("M0 48v20", "#f0b84e", 2), path("M-4 67h8l5 52h-18z", "#d8321f"), circle(0, 62, 5, "gold"),
                 [rect(-20, y, 40, 10, "gold", 3) for y in (-48, 38)], text(character, 0, 0, 44, "#6d0f0a", "kai"),
                 x=100, y=cord + 54)
    return canvas(200, cord + 180, line(f"M100 0v{cord + 10}", "#c89a4a", 2), body)


def swaying(degrees, seconds):
    turns = [(0, -degrees), (seconds / 2, degrees, "sineInOut"), (seconds, -degrees, "sineInOut")]
    return movement("sway", seconds, loop=True, lantern={"rotation": turns})


picture("login/Bg_lake.jpg", lake())

for name, character, cord, seconds in [("long", "福", 96, 4.4), ("short", "乐", 70, 3.6)]:
    armature(f"login/lantern_{name}.json", [bone("lantern", hanging_lantern(character, cord), anchor=[.5, 1])],
             swaying(2.5, seconds))

particles("login/petals.plist", canvas(20, 14, path("M1 7Q8-4 19 5L16 7L19 9Q8 18 1 7z", linear("#ffe3e6", "#f79aac"))),
          count=16, life=(11, 2), speed=(58, 16), angle=(245, 14), gravity=(-2, -2), spread=(640, 10), startSize=(15, 4),
          endSize=(12, 3), spin=(50, 90), endColor="#ffffff30")
