"""The goods of the stand-in's exchange shop, each drawn on 150 by 120."""
from kit import *

WHITE = "#fffdf6"


def voucher(tone, headline, caption, emblem):
    return group(rect(-62, -40, 124, 80, tone, 10), gloss(-59, -37, 118, 26, 8, 0.2),
                 rect(-57, -35, 114, 70, None, 7, "#ffe9a8", 1),
                 emblem.at(-33, 0, 38), text(headline, 20, -10, 23, WHITE), text(caption, 20, 17, 14, "#ffe9a8"),
                 x=75, y=58, rotate=-6)


GOODS = {
    "tissues": [path("M58 52Q52 22 66 14Q78 26 96 16Q98 36 92 52Z", WHITE, "#b9b2a0"),
                rect(22, 48, 106, 58, "green", 12),
                ellipse(75, 52, 26, 3, "#1f5a22"), blossom(26).at(42, 82), text("竹浆", 88, 80, 22, WHITE)],
    "rice": [path("M42 10H108L104 24Q122 70 114 108H36Q28 70 46 24Z", "ivory", "#a8884c"),
             line("M46 23H104", "#c0281f", 3, stroke_dasharray="5 4"),
             star(75, 66, 31, "red", points=4, inner=0.72), text("米", 75, 65, 30, WHITE, "kai")],
    "oil": [line("M88 22Q112 16 106 46", "#c0281f", 6), rect(63, 6, 24, 14, "red", 3),
            path("M65 20H85Q106 32 106 48V100Q106 110 96 110H54Q44 110 44 100V48Q44 32 65 20Z", "gold"),
            rect(44, 58, 62, 34, "green"), text("菜籽油", 75, 75, 16, WHITE), line("M52 50Q53 38 64 31", "#ffffffbb", 3)],
    "flask": [rect(53, 30, 44, 80, "red", 11), rect(54, 8, 42, 26, "silver", 7), rect(53, 32, 44, 5, "gold", sw=1),
              line("M61 46V98", "#ffffff77", 4), blossom(24, "gold").at(79, 80)],
    "umbrella": [line("M75 8V98Q75 110 64 110T53 100", "#6b4220", 5),
                 path("M14 64Q22 16 75 14Q128 16 136 64Q120 52 105 64Q90 52 75 64Q60 52 45 64Q30 52 14 64Z", "blue"),
                 line("M75 14Q50 28 45 64M75 14V64M75 14Q100 28 105 64", "#d8eeff", 1.5)],
    "teapot": [line("M40 50Q8 46 18 74Q24 86 40 84", "#2f9a7c", 7),
               path("M92 62Q108 60 112 40L124 38Q122 82 96 88Z", "jade"),
               ellipse(68, 70, 37, 33, "jade"), circle(68, 27, 6, "gold"), path("M46 42Q68 20 90 42Z", "jade"),
               line("M43 66Q45 54 55 50", "#ffffffaa", 3), path("M102 88H138Q136 108 120 108T102 88Z", "jade"),
               blossom(24, "ivory").at(72, 74)],
    "tiles": [tile("1s", 76).at(38, 66, rotate=-14), tile("5p", 76).at(112, 66, rotate=14), tile("中", 86).at(75, 56)],
    "cooker": [rect(40, 98, 14, 11, "slate", 3), rect(96, 98, 14, 11, "slate", 3), rect(62, 16, 26, 12, "silver", 5),
               rect(24, 24, 102, 80, "ivory", 26), line("M25 50H125", "#c9a25c", 3), rect(50, 60, 50, 24, "slate", 6),
               text("0:30", 75, 72, 15, "#7dffc8"), [circle(x, 93, 3.5, "orange", sw=1) for x in (61, 75, 89)]],
    "powerbank": [line("M84 14Q90 -2 116 20T122 90", "#9aa4b0", 4), rect(116, 86, 12, 20, "silver", 3),
                  rect(40, 12, 62, 98, "slate", 12),
                  icon("bolt").at(71, 54, 48), [circle(x, 95, 3, "#7dffc8") for x in (56, 66, 76, 86)]],
    "speaker": [rect(16, 32, 118, 68, "orange", 24), rect(58, 26, 34, 7, "slate", 3),
                [[circle(x, 66, 23, "slate"), circle(x, 66, 14, "#1b2430"),
                  circle(x, 66, 6, "silver", sw=1)] for x in (48, 102)]],
    "headphones": [line("M32 72V58A43 43 0 0 1 118 58V72", "#39424f", 11),
                   line("M50 23A43 43 0 0 1 100 23", "#8793a3", 13),
                   mirrored(75, rect(20, 60, 22, 44, "red", 10), rect(37, 56, 15, 52, "slate", 7))],
    "watch": [rect(56, 4, 38, 108, "purple", 13), rect(104, 48, 7, 16, "silver", 3), rect(44, 24, 62, 68, "silver", 17),
              rect(49, 29, 52, 58, "#141b26", 13), text("10:08", 75, 50, 16, WHITE),
              line("M55 72H66L70 64L77 80L82 72H95", "#ff6a6a", 2.5)],
    "music": [voucher("pink", "音乐", "会员月卡", glyph("music"))],
    "video_month": [voucher("purple", "视频", "会员月卡", glyph("play"))],
    "video_year": [voucher("slate", "视频", "会员年卡", icon("crown"))],
    **{f"credit_{yuan}": [voucher(tone, f"{yuan}元", "话费充值", icon("phone"))]
       for yuan, tone in [(10, "jade"), (30, "blue"), (50, "orange"), (100, "red")]},
}

for name, shapes in GOODS.items():
    picture(f"standin/goods/{name}.png",
            canvas(300, 240, canvas(150, 120, shadow(*shapes, dy=2, radius=2)).at(150, 120, scale=2)))
