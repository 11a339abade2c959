"""The lobby's hostess, in parts that move. Each is drawn on the whole figure's canvas and cut out round its joint."""

from kit import *

WIDTH, HEIGHT = 400, 540
HAIR = linear("#4a3238", "#241a20")
SKIN, SKIN_EDGE = "#fde2c4", "#cf9470"
SILK, SILK_EDGE = linear("#fffaf0", "#fbd9d0"), "#c9827c"
INK = "#33222a"


def eye(shut):
    if shut:
        return line("M154 150Q168 160 183 151M155 151l-6-1", INK, 3.2)
    white = path("M153 148Q158 132 171 133T185 151Q180 162 168 162T153 148Z", "#ffffff")
    return [white, clip(white, ellipse(171, 148, 11.5, 14.5, linear("#2c1616", (.55, "#7a3c20"), "#e09a4a")),
                        ellipse(171, 147, 5.5, 7.5, "#241214")),
            circle(166.5, 142, 4, "#ffffff"), circle(176, 155, 1.9, "#ffffffdd"),
            path("M146 141L153 142Q162 128 175 131Q185 135 186 148Q181 136 171 136Q159 135 153 150Z", INK)]


def hairpin():
    drops = [[line(f"M{x} 78v{drop}", "#e8b04a", 1.5), circle(x, 78 + drop * .55, 2.6, "#fff7e3"),
              ellipse(x, 82 + drop, 3.6, 6, "red", sw=1)] for x, drop in ((104, 44), (113, 58))]
    return [line("M146 62L102 78", "#e8b04a", 4), drops, circle(104, 77, 6, "jade", "#ffd976")]


def head(shut=False, laughing=False):
    face = path("M132 122C132 52 268 52 268 122C270 170 236 200 200 202C164 200 130 170 132 122Z",
                radial("#fff1e0", SKIN, r=.62), SKIN_EDGE, 1.5)
    fringe = ("M124 142C108 64 160 44 200 44S292 64 276 142Q272 176 258 200Q266 150 250 112Q216 108 200 78"
              "Q184 108 150 112Q134 150 142 200Q128 176 124 142Z")
    mouth = ([path("M189 177Q200 180 211 177Q209 190 200 190T189 177Z", "#b03a34"), ellipse(200, 187, 5.5, 2.6, "#f59a94")]
             if laughing else [path("M190 178Q200 182 210 178Q206 186 200 186T190 178Z", "#e0564e"),
                               line("M189 177Q200 183 211 177", "#a8342c", 1.5)])
    return [mirrored(200, ellipse(160, 46, 33, 29, HAIR, rotate=-28), line("M142 46Q146 28 166 26", "#ffffff30", 4),
                     hairpin()),
            mirrored(200, ellipse(132, 150, 7, 11, SKIN, SKIN_EDGE, 1.2)), face,
            clip(face, group(path(fringe, "#b0582c2a"), y=6)),
            eye(shut), group(eye(shut or laughing), x=400, scale=(-1, 1)),
            mirrored(200, line("M156 123Q168 116 182 122", "#6a4438", 2.2),
                     ellipse(156, 171, 17, 10, radial("#ff7a7890", "#ff7a7800"))),
            line("M198 167Q200 169 202 167", SKIN_EDGE, 2), mouth,
            [ellipse(200 + dx, 109 + abs(dx) * .6, 2, 4.4, "#e0403a", rotate=dx * 9) for dx in (-4.5, 0, 4.5)],
            path(fringe, HAIR), mirrored(200, line("M142 88Q152 66 178 60", "#ffffff34", 5),
                                         line("M196 60Q180 92 146 102", "#1a121666", 1.5)),
            path("M176 50Q180 34 190 38Q194 20 200 16Q206 20 210 38Q220 34 224 50Q200 42 176 50Z", "gold", sw=1.2),
            circle(200, 37, 4.5, "red", sw=1), blossom(46).at(252, 74), blossom(28, "red").at(270, 100),
            blossom(24).at(140, 78)]


def long_hair():
    return path("M130 110Q106 220 120 300Q126 332 112 352Q150 346 162 310H238Q250 346 288 352Q274 332 280 300"
                "Q294 220 270 110Z", HAIR)


def shawl():
    loop = ("M140 318C70 330 44 300 52 262C30 310 58 344 84 352C104 380 40 410 48 452Q52 480 26 498Q74 492 68 450"
            "C66 416 136 392 140 318Z")
    return mirrored(200, path(loop, linear("#a8f0d4dd", "#2fae8ccc"), "#e6fff4aa", 1.5))


def gown():
    skirt = path("M160 272H240C250 350 284 440 312 506Q260 530 200 524Q140 530 88 506C116 440 150 350 160 272Z",
                 linear("#f26a50", (.5, "#d0302a"), "#9c1a1a"), "#64110e")
    pleats = mirrored(200, path("M172 290Q160 420 128 520L152 524Q172 420 172 290Z", "#64110e30"),
                      line("M188 290Q184 420 176 524", "#64110e44", 1.5))
    hem = [line("M88 500Q140 524 200 518Q260 524 312 500", "#ffd976", 9),
           line("M94 484Q142 506 200 501Q258 506 306 484", "#ffd976", 1.5),
           mirrored(200, cloud(64, "#ffd97644", "#ffd976").at(144, 468), blossom(18, "gold").at(160, 410))]
    sash = mirrored(200, path("M197 284Q186 350 182 432L192 424L199 436Z", "gold", sw=1),
                    path("M200 282Q172 264 170 284T200 284Z", "gold", sw=1.2))
    return [mirrored(200, ellipse(180, 526, 19, 8, "jade")), rect(188, 190, 24, 34, blend(SKIN, "#b0603c", .2), 8),
            path("M152 226Q168 212 186 209L200 232L214 209Q232 212 248 226L242 284H158Z", SILK, SILK_EDGE, 1.5),
            line("M185 210L204 244", "#c0281f", 8), line("M215 210L180 268", "#c0281f", 8),
            line("M221 212L186 270", "#ffd976", 2), skirt, clip(skirt, pleats, hem),
            path("M157 264Q200 272 243 264V286Q200 294 157 286Z", "jade"), sash, circle(200, 283, 7, "red", "#ffd976"),
            circle(200, 352, 11, None, "#7fe0bc", 6)]


def resting_arm():
    """Her left hand, which shows a winning tile."""
    return [tile("中", 62).at(302, 262, rotate=12), ellipse(292, 296, 17, 9, SKIN, SKIN_EDGE, 1.3, rotate=-14),
            path("M240 220Q262 226 268 282L282 288Q300 346 280 396Q236 372 232 290Z", SILK, SILK_EDGE, 1.5),
            line("M281 290Q298 346 279 392", "#c0281f", 7), line("M274 290Q290 344 273 386", "#ffd976", 2),
            line("M246 286Q250 334 266 362", "#c9827c66", 1.5), blossom(18).at(258, 322)]


def fan_arm():
    silk = circle(104, 218, 43, radial("#fffdf4", "#fbe6c0"), "#d9a441", 4)
    painting = [line("M74 246Q98 226 106 204T132 190M98 224Q116 228 132 220", "#6b3812", 2.4),
                [blossom(size).at(x, y) for x, y, size in [(104, 204, 24), (124, 222, 18), (86, 226, 16), (124, 194, 13)]]]
    return [line("M112 260L124 318", "#7c4420", 4), silk, painting, ellipse(120, 292, 12, 11, SKIN, SKIN_EDGE, 1.3),
            path("M160 220Q140 226 138 282L126 294Q104 348 122 398Q166 372 168 290Z", SILK, SILK_EDGE, 1.5),
            line("M127 296Q106 348 123 394", "#c0281f", 7), line("M134 296Q114 346 129 388", "#ffd976", 2),
            line("M156 286Q152 334 136 364", "#c9827c66", 1.5), blossom(18).at(144, 326)]


def footing():
    return ellipse(200, 524, 150, 15, radial("#00000077", "#00000000"))


def cut(shapes, box):
    left, top, right, bottom = box
    return canvas(right - left, bottom - top, group(shapes, x=-left, y=-top))


def part(name, shapes, box, joint):
    """A bone that turns about `joint`. The figure stands on the origin."""
    left, top, right, bottom = box
    anchor = [(joint[0] - left) / (right - left), (bottom - joint[1]) / (bottom - top)]
    return bone(name, cut(shapes, box), joint[0] - WIDTH / 2, HEIGHT - joint[1], anchor=anchor)


def swing(seconds, *values):
    """Keys that ease through the values at even intervals."""
    return [(seconds * i / (len(values) - 1), value, "sineInOut") for i, value in enumerate(values)]


def breathing(seconds):
    rise = swing(seconds, [0, 0], [0, 3], [0, 0], [0, 3], [0, 0])
    return {name: {"offset": rise} for name in ("hair", "head", "left", "right")}


def idle(seconds=5.333):
    tracks = breathing(seconds)
    tracks["head"] |= {"rotation": swing(seconds, 0, 2.5, 0, -2.5, 0),
                       "image": [(0, OPEN), (1.9, BLINK), (2.04, OPEN), (4.6, BLINK), (4.74, OPEN)]}
    tracks["right"]["rotation"] = swing(seconds, 0, 4, 0, 4, 0, 4, 0)
    return movement("idle", seconds, shawl={"scale": swing(seconds, 1, 1.04, 1, 1.04, 1)}, **tracks)


def greeting(seconds=2.4):
    tracks = breathing(seconds)
    tracks["head"] |= {"rotation": swing(seconds, 0, 7, 7, 0), "image": [(0, OPEN), (.4, WINK), (1.9, OPEN)]}
    tracks["left"]["rotation"] = swing(seconds, 0, -16, -10, -16, 0)
    return movement("idle2", seconds, **tracks)


HEAD_BOX = (90, 8, 310, 208)
frames = sheet("game/mj/animation/meizi/boy_dongzuo_parts")
OPEN = frames.add("head", cut(head(), HEAD_BOX))
BLINK = frames.add("head_blink", cut(head(shut=True), HEAD_BOX))
WINK = frames.add("head_wink", cut(head(laughing=True), HEAD_BOX))

armature("game/mj/animation/meizi/boy_dongzuo.json",
         [part("footing", footing(), (40, 504, 360, 540), (200, 524)),
          part("shawl", shawl(), (10, 250, 390, 504), (200, 310)),
          part("hair", long_hair(), (104, 104, 296, 358), (200, 120)),
          part("gown", gown(), (80, 184, 320, 540), (200, 524)),
          part("left", resting_arm(), (224, 212, 340, 404), (244, 228)),
          part("right", fan_arm(), (54, 168, 176, 406), (156, 228)),
          part("head", head(), HEAD_BOX, (200, 196))],
         idle(), greeting())

picture("lobby/gameLobby/Role_Girl.png",
        canvas(WIDTH, HEIGHT, footing(), shawl(), long_hair(), gown(), resting_arm(), fan_arm(), head()))
