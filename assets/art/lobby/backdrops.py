"""The lobby's veranda, which looks out on a lake at sunrise, on a town at its lantern festival, or on the sea."""

import random

from art.login.lake import LAMPLIGHT, bridge, lotus, lotus_leaf, mist, mountains, pavilion, plum_bough, roof
from kit import *

WIDTH, HEIGHT = 1334, 750
HORIZON = 430
FLOOR = 596
RAISE = HORIZON - 500  # The lake's shore is drawn for a lower horizon.


def water(colors, glint, chance):
    def sparkle_on_water():
        depth = chance.random()
        return ellipse(540 + chance.gauss(0, 120 + depth * 160), HORIZON + 4 + depth * 160, chance.uniform(8, 44),
                       .7 + depth, glint, opacity=chance.uniform(.15, .6))

    return [rect(0, HORIZON, WIDTH, FLOOR - HORIZON + 10, linear(*colors)), [sparkle_on_water() for _ in range(150)]]


def birds(color, *places):
    return [group(line("M-14-4Q-6-9 0 0Q6-9 14-4", color, 2), x=x, y=y, scale=size) for x, y, size in places]


def balustrade(timber):
    light, dark, edge = timber
    top = FLOOR - 84
    fretwork = "M10 22h147v44H10zM42 22v30h83V22M10 44h32M125 44h32M62 66V36h43v30"
    bays = [group(line(fretwork, edge, 7), line(fretwork, blend(light, dark), 4), x=x, y=top)
            for x in range(0, WIDTH, 167)]
    posts = [[rect(x - 9, top - 14, 18, 100, linear(light, dark, angle=0), 3, edge, 1.5),
              ellipse(x, top - 21, 9, 11, "gold", sw=1)] for x in range(0, WIDTH + 9, 167)]
    return [bays, [rect(-4, y, WIDTH + 8, 12, linear(light, dark), 3, edge, 1.5) for y in (top + 4, FLOOR - 14)], posts]


def floor(far, near):
    boards = "".join(f"M{x} {FLOOR}L{540 + (x - 540) * 1.9:.0f} {HEIGHT}" for x in range(-20, WIDTH, 56))
    return [rect(0, FLOOR, WIDTH, HEIGHT - FLOOR, linear(far, near)), line(boards, "#1c0a0440", 1.5),
            rect(0, FLOOR, WIDTH, 18, linear("#00000066", "#00000000")),
            ellipse(540, 640, 380, 50, radial("#ffe3a066", "#ffe3a000"))]


def eaves(timber):
    light, dark, edge = timber
    bracket = ("M26 16H250v18h-44v20h-56v22h-52v34H62v52H26M62 16v60h36V16M150 16v38M26 76h36M98 46h52M206 16v18"
               "M26 122h36")
    return [rect(0, 0, WIDTH, 150, linear("#07161ac8", "#07161a00")),
            mirrored(WIDTH / 2, group(line(bracket, edge, 8), line(bracket, dark, 4), opacity=.8),
                     rect(-6, 0, 32, FLOOR + 24, linear(dark, (.6, light), dark, angle=0), 0, edge),
                     rect(-10, FLOOR + 4, 44, 26, "grey", 8)),
            rect(-4, -4, WIDTH + 8, 14, linear(dark, edge)), line(f"M0 10H{WIDTH}", "#e8b04a99", 1.5)]


def veranda(view, timber, boards, *foreground):
    shade = rect(0, 0, WIDTH, HEIGHT, radial((.5, "#04121400"), "#04121499", x=.42, r=.8))
    # The buttons down the left side need a quiet ground.
    dusk_at_left = rect(0, 0, 420, HEIGHT, linear("#04181ca0", (.7, "#04181c60"), "#04181c00", angle=0))
    return canvas(WIDTH, HEIGHT, view, floor(*boards), balustrade(timber), foreground, dusk_at_left, eaves(timber), shade,
                  opaque=True)


def sun(color, glare):
    return [circle(540, 290, 460, radial((.2, glare + "aa"), glare + "00")),
            circle(540, 290, 176, radial("#fffdf0", (.8, color), blend(color, glare)))]


def lake():
    chance = random.Random(2)
    ranges = [(linear("#6fb5a4", "#f6e6b4"), [(90, 250, 90), (290, 190, 70), (470, 70, 80), (730, 150, 60),
                                              (880, 260, 80), (1100, 220, 80), (1290, 270, 90)]),
              (linear("#2f8c80", (.6, "#5aa994"), "#d3dfae"), [(10, 190, 80), (200, 140, 70), (370, 100, 56),
                                                              (790, 90, 60), (990, 170, 66), (1230, 170, 80)])]
    leaves = [(300, 484, 34), (372, 496, 26), (720, 478, 28), (790, 494, 38)]
    view = [rect(0, 0, WIDTH, HORIZON, linear("#1d7f84", (.5, "#7cc7b0"), "#ffe2a8")), sun("#fff0c0", "#ffd48a"),
            group([mountains(*each) for each in ranges], y=RAISE),
            group(group(pavilion(), x=640, y=275, scale=.45), group(bridge(), x=-150, y=300, scale=.4), y=RAISE,
                  opacity=.6),
            [mist(*each) for each in [(290, 200, .8, .7), (640, 150, .7, .6), (660, 330, .55, .6), (1020, 110, .7, .4)]],
            birds("#1d5a56", (700, 230, 1), (738, 208, .7), (668, 204, .55)),
            water(["#e2dfa6", (.3, "#5cb39c"), "#1c7468"], "#fff6d0", chance),
            [lotus_leaf(*each) for each in leaves], lotus(326, 486, .45), lotus(756, 488, .5)]
    return veranda(view, ("#c8402e", "#86201a", "#440c0a"), ("#9a5a30", "#3c1c10"),
                   plum_bough(3, 1180, -10, 2.85, 420))


def firework(x, y, r, color):
    sparks = [[line("M{:.0f} {:.0f}L{:.0f} {:.0f}".format(*polar(x, y, r * reach * .55, turn), *polar(x, y, r * reach, turn)),
                    color, 1.6, opacity=.75), circle(*polar(x, y, r * reach + 6, turn), 2, "#fff6d8")]
              for turn, reach in zip(range(0, 360, 12), [1, .66] * 15)]
    return [halo(r * 3, color).at(x, y, opacity=.3), sparks]


def town():
    chance = random.Random(5)

    def house(x, scale, storeys):
        floors = [[rect(-64, -70 * (i + 1), 128, 70, "#171634"),
                   [rect(wx, -70 * i - 48, 24, 34, LAMPLIGHT, 3) for wx in (-48, -12, 24)],
                   roof(-70 * i - 62, 104 - 8 * i, 34, 40)] for i in range(storeys)]
        return group(floors, x=x, y=HORIZON + 4, scale=scale)

    def garland(left, right, top, sag):
        steps = [i / 8 for i in range(1, 8)]
        places = [(left + (right - left) * t, top + 2 * sag * t * (1 - t) + 26) for t in steps]
        return [line(f"M{left} {top}Q{(left + right) / 2} {top + sag} {right} {top}", "#c89a4a", 1.5),
                [[halo(90, "#ff9a4a").at(x, y, opacity=.55), lantern(60, "").at(x, y)] for x, y in places]]

    view = [rect(0, 0, WIDTH, HORIZON, linear("#0d1640", (.55, "#33449a"), "#d98a9c")),
            scatter(sparkle(14), WIDTH, 300, 50, seed=4, sizes=(.3, 1)), sun("#fff0c8", "#9fb4ff"),
            firework(330, 230, 70, "#ff9ac0"), firework(740, 200, 56, "#ffd976"), firework(1100, 130, 64, "#8fe0ff"),
            group(mountains(linear("#2a3278", "#8a6aa8"), [(100, 190, 120), (380, 90, 90), (860, 150, 110),
                                                           (1240, 200, 120)]), y=RAISE),
            pagoda(220, "#171634").at(735, HORIZON - 104),
            [house(x, chance.uniform(.42, .62), chance.choice([1, 2, 2, 3])) for x in range(20, WIDTH, 88)
             if not 140 < x < 660],
            water(["#7a5c9c", (.3, "#2a3480"), "#101848"], "#ffc878", chance)]
    return veranda(view, ("#3d62b4", "#203672", "#0c1638"), ("#5a4468", "#1a1430"),
                   garland(20, 560, 70, 110), garland(560, 1314, 70, 70))


def harbour():
    def junk(x, y, scale):
        sail = [path("M0-12V-120Q56-100 62-20Z", linear("#f08a4a", "#b8431a")),
                line("M0-96L36-98M0-70L52-72M0-44L59-46M0 0V-126", "#5c2410", 2)]
        return group(sail, group(sail, x=-46, scale=.66), path("M-74-14Q0 2 84-20L62 14H-54Z", "wood"), x=x, y=y,
                     scale=scale)

    view = [rect(0, 0, WIDTH, HORIZON, linear("#1670c0", (.6, "#7fd0f0"), "#fff4d8")), sun("#fffbe0", "#fff0c0"),
            [cloud(w, "#ffffffdd", "#bfe4f8").at(x, y) for x, y, w in [(330, 190, 170), (720, 170, 140), (1120, 120, 200)]],
            group(mountains(linear("#3c9ab0", "#bfe8e0"), [(120, 130, 90), (290, 60, 60), (960, 110, 80),
                                                           (1220, 170, 110)]), y=RAISE),
            water(["#a8e8e8", (.25, "#2fb4d8"), "#1260a8"], "#ffffff", random.Random(7)),
            junk(715, 462, .8), junk(350, 446, .45), birds("#ffffff", (690, 260, 1.2), (738, 236, .8), (370, 280, .9))]
    return veranda(view, ("#c08a50", "#84502a", "#46230e"), ("#b8844c", "#4c2a14"))


picture("lobby/gameLobby/Bg_Lobby_MJ.jpg", lake())
picture("lobby/gameLobby/Bg_Lobby_DDZ.png", town())
picture("lobby/gameLobby/Bg_Lobby.jpg", harbour())
