"""Icons, which show a thing in full colour, and glyphs, which are signs in one colour. Both are drawn on 100 by 100."""

from .lettering import text
from .ornaments import lantern, medal, sparkle
from .pieces import fan, playing_card, tile
from .svg import (canvas, circle, ellipse, gloss, group, line, mirrored, path, polar, polygon, rect, shadow, star)
from .treasures import CURRENCIES, chest, heap, sack

_COG = [polar(50, 50, r, 45 * tooth + turn) for tooth in range(8)
        for r, turn in ((33, -15), (44, -9), (44, 9), (33, 15))]
_FLAKE = "".join("M50 50L%.1f %.1fM%.1f %.1fL%.1f %.1fL%.1f %.1f" % (
    *polar(50, 50, 40, a), *polar(50, 50, 36, a - 18), *polar(50, 50, 24, a), *polar(50, 50, 36, a + 18))
    for a in range(0, 360, 60))
_SPEAKER = "M14 38H30L50 20V80L30 62H14Z"

# Each glyph is a stroked path and a filled one.
GLYPHS = {
    "close": ("M24 24L76 76M76 24L24 76", ""),
    "plus": ("M50 18V82M18 50H82", ""),
    "minus": ("M18 50H82", ""),
    "check": ("M18 52L41 75L84 27", ""),
    "left": ("M63 18L31 50L63 82", ""),
    "right": ("M37 18L69 50L37 82", ""),
    "up": ("M18 63L50 31L82 63", ""),
    "down": ("M18 37L50 69L82 37", ""),
    "back": ("M34 38H60A21 21 0 0 1 60 80H34", "M8 38L38 13V63Z"),
    "menu": ("M20 24H80M20 50H80M20 76H80", ""),
    "play": ("", "M28 14L86 50L28 86Z"),
    "pause": ("", "M24 16H42V84H24ZM58 16H76V84H58Z"),
    "forward": ("", "M12 22L50 50L12 78ZM52 22L90 50L52 78Z"),
    "rewind": ("", "M88 22L50 50L88 78ZM48 22L10 50L48 78Z"),
    "refresh": ("M79 62A31 31 0 1 1 70 27", "M88 12V44H56Z"),
    "search": ("M17 42A25 25 0 1 0 67 42A25 25 0 1 0 17 42M62 62L84 84", ""),
    "exit": ("M46 16H18V84H46M42 50H72", "M68 28L94 50L68 72Z"),
    "copy": ("M38 38H82V84H38ZM18 62V16H60", ""),
    "edit": ("", "M14 86L19 64L60 23L77 40L36 81ZM67 16L74 9L91 26L84 33Z"),
    "trash": ("M18 26H82M42 14H58", "M24 40H76L71 90H29Z"),
    "home": ("", "M50 10L92 50H80V88H60V62H40V88H20V50H8Z"),
    "user": ("", "M31 30A19 19 0 1 0 69 30A19 19 0 1 0 31 30ZM14 88Q14 56 50 56T86 88Z"),
    "sound": ("M66 36Q76 50 66 64M78 20Q102 50 78 80", _SPEAKER),
    "mute": ("M66 38L88 62M88 38L66 62", _SPEAKER),
    "music": ("M38 72V22L80 14V64",
              "M14 74A14 12 0 1 0 42 74A14 12 0 1 0 14 74ZM56 66A14 12 0 1 0 84 66A14 12 0 1 0 56 66Z"),
    "info": ("M50 44V84M50 18V19", ""),
    "question": ("M29 33C29 6 72 6 72 33C72 48 50 48 50 63M50 85V86", ""),
    "gear": ("", "M" + "L".join("%.1f %.1f" % point for point in _COG) +
             "ZM34 50A16 16 0 1 0 66 50A16 16 0 1 0 34 50Z"),
    "chat": ("", "M26 16H74Q90 16 90 32V54Q90 70 74 70H48L26 88V70Q10 70 10 54V32Q10 16 26 16Z"),
}


def glyph(name, size=40, color="#fff8e0", edge=None):
    stroked, filled = GLYPHS[name]

    def layer(shade, extra):
        return [stroked and line(stroked, shade, 13 + extra), filled and path(filled, shade, shade, 5 + extra)]

    return canvas(100, 100, edge and layer(edge, 9), layer(color, 0)).fit(size)


def _outlined(d, color, edge, sw):
    return [line(d, edge, sw + 4), line(d, color, sw)]


def _gift():
    return [rect(17, 46, 66, 44, "red", 5), rect(11, 32, 78, 19, "red", 5), gloss(14, 34, 72, 7, 3, 0.4),
            rect(42, 32, 16, 58, "gold", sw=1.5),
            mirrored(50, path("M50 31C42 6 18 6 22 22C24 31 38 32 50 31Z", "gold"),
                     line("M46 28Q36 20 30 20", "goldEdge", 1.5)),
            circle(50, 29, 7, "gold")]


def _mail():
    return [rect(8, 22, 84, 60, "paper", 7, "#8a5a1c"), line("M11 79L40 50M89 79L60 50", "#c9a25c"),
            path("M10 25Q12 22 16 22H84Q88 22 90 25L50 60Z", "ivory", "#8a5a1c"), circle(50, 56, 11, "red", sw=1.5),
            star(50, 56, 6, "#ffe08a")]


def _bag():
    return [_outlined("M38 22C38 6 62 6 62 22", "#bd7a40", "#46230e", 4), mirrored(50, rect(8, 54, 16, 30, "wood", 6)),
            rect(18, 20, 64, 71, "bronze", 16), rect(30, 64, 40, 20, "wood", 6, sw=1.5),
            path("M17 38Q17 19 36 19H64Q83 19 83 38V44Q83 56 68 56H32Q17 56 17 44Z", "red"),
            gloss(25, 23, 50, 11, 6, 0.4),
            rect(42, 47, 16, 18, "gold", 4, sw=1.5), circle(50, 56, 2.5, "#96520c")]


def _trophy():
    return [mirrored(50, _outlined("M28 20H13Q11 44 34 48", "#ffd060", "#96520c", 4)), rect(44, 56, 12, 18, "gold"),
            path("M26 11H74V32Q74 60 50 62Q26 60 26 32Z", "gold"), rect(33, 70, 34, 9, "gold", 3),
            rect(25, 78, 50, 14, "lacquer", 3), star(50, 34, 13, "red", sw=1),
            line("M33 18V34Q33 44 37 49", "#ffffffbb", 3)]


def _calendar():
    return [rect(12, 17, 76, 73, "ivory", 9, "#8a5a1c"), path("M12 40V26Q12 17 21 17H79Q88 17 88 26V40Z", "red"),
            mirrored(50, rect(28, 8, 8, 20, "gold", 4, sw=1.5)),
            _outlined("M33 64L46 76L68 52", "#35bd8c", "#0b4f40", 6)]


def _shop():
    awning = [path(f"M{17 + 13.2 * i} 16h13.2L{24 + 17 * i} 42a8.5 8.5 0 0 1 -17 0Z", "ivory" if i % 2 else "red",
                   "#64110e", 1.5)
              for i in range(5)]
    return [rect(16, 42, 68, 46, "paper", 2, "#8a5a1c"), rect(24, 58, 20, 30, "wood", 2, sw=1.5),
            rect(52, 58, 24, 18, "ice", 2, sw=1.5), awning, rect(14, 10, 72, 8, "gold", 4, sw=1.5),
            rect(10, 85, 80, 7, "gold", 3, sw=1.5)]


def _clock():
    return [mirrored(50, group(path("M-15 4A15 15 0 0 1 15 4Z", "gold"), x=25, y=19, rotate=-36),
                     _outlined("M30 80L22 90", "#ffd060", "#96520c", 4)),
            circle(50, 54, 36, "red"), circle(50, 54, 28, "ivory", "#64110e", 1.5),
            [circle(*polar(50, 54, 23, a), 1.6, "#8a5a1c") for a in range(0, 360, 30)],
            line("M50 37V54L62 61", "ink", 4)]


def _wheel():
    sectors = [path("M50 53L%.1f %.1fA35 35 0 0 1 %.1f %.1fZ" % (*polar(50, 53, 35, 45 * i),
                                                                 *polar(50, 53, 35, 45 * i + 45)),
                    ["#fff3d0", "#e8483a", "#fff3d0", "#2fae86"][i % 4]) for i in range(8)]
    return [circle(50, 53, 42, "gold"), sectors, circle(50, 53, 35, None, "#96520c", 1.5),
            [circle(*polar(50, 53, 38.5, a), 1.8, "#ffffff") for a in range(0, 360, 30)], circle(50, 53, 9, "gold"),
            path("M41 5H59L50 27Z", "red")]


def _scroll():
    return [rect(20, 16, 60, 68, "paper", 0, "#8a5a1c"), line("M31 35H69M31 48H69M31 61H52", "#96744a", 4),
            rect(59, 57, 12, 12, "#c0281f", 2),
            [[rect(8, y + 3, 84, 7, "gold", 3, sw=1.5), rect(16, y, 68, 13, "red", 4)] for y in (8, 78)]]


def _task():
    return [rect(16, 13, 68, 79, "wood", 8), rect(23, 21, 54, 64, "ivory", 3, sw=1), rect(35, 7, 30, 16, "gold", 5),
            [[line(f"M29 {y}l5 5l8 -10", "jade", 3.5), line(f"M49 {y}H70", "#96744a", 4)] for y in (39, 56, 73)]]


def _rank():
    return [rect(7, 54, 29, 36, "silver", 3), rect(64, 63, 29, 27, "bronze", 3), rect(34, 40, 32, 50, "gold", 3),
            text("1", 50, 64, 30, "#96520c"), text("2", 21, 72, 21, "#566476"), text("3", 79, 76, 18, "#663312"),
            star(50, 22, 17, "red", sw=1.5)]


def _crown():
    return [path("M18 76L9 30L33 48L50 18L67 48L91 30L82 76Z", "gold"), rect(16, 72, 68, 13, "gold", 5),
            [circle(x, y, 6, "gold") for x, y in ((10, 28), (50, 16), (90, 28))],
            star(50, 57, 11, "red", points=4, inner=0.7, sw=1),
            mirrored(50, circle(29, 62, 4, "jade", sw=1))]


def _person(tone, x=0, y=0, scale=1):
    return group(path("M16 88Q16 54 50 54T84 88Z", tone), circle(50, 33, 21, "#fbd9b4", "#8a5a1c"),
                 path("M29 33A21 21 0 0 1 71 33Q56 30 48 21Q42 31 29 33Z", "#33262a"), x=x, y=y, scale=scale)


def _bubble(tone, **placing):
    return group(path(GLYPHS["chat"][1], tone, sw=2.5), gloss(17, 20, 66, 18, 10, 0.4),
                 [circle(x, 44, 5.5, "#ffffff" if tone != "ivory" else "#17866a") for x in (31, 50, 69)], **placing)


def _token(tone, *marks):
    return [circle(50, 50, 43, "gold"), circle(50, 50, 37, tone, sw=1.5), gloss(28, 17, 44, 24, 14, 0.35), marks]


ICONS = CURRENCIES | {
    "gift": _gift, "mail": _mail, "bag": _bag, "trophy": _trophy, "calendar": _calendar, "shop": _shop, "clock": _clock,
    "wheel": _wheel, "scroll": _scroll, "task": _task, "rank": _rank, "crown": _crown,
    "beans": lambda: heap("bean"),
    "coins": lambda: heap("coin"),
    "chest": chest,
    "chestOpen": lambda: chest(item="coin"),
    "purse": sack,
    "medal": lambda: medal("奖", size=100),
    "lantern": lambda: lantern(98).at(50, 50),
    "tiles": lambda: [tile("發").at(33, 48, 72, rotate=-14), tile("中").at(66, 54, 72, rotate=10)],
    "cards": lambda: fan(playing_card("K", "heart"), playing_card("A"), spread=24).at(50, 52, 100),
    "gear": lambda: [polygon(_COG, "silver"), circle(50, 50, 22, "gold"), circle(50, 50, 11, "slate")],
    "share": lambda: [_outlined("M72 22L26 50L72 78", "#fff3d0", "#8a5a1c", 6), circle(26, 50, 17, "gold"),
                      circle(73, 22, 15, "jade"), circle(73, 78, 15, "red")],
    "help": lambda: _token("blue", glyph("question").at(50, 50, 52)),
    "info": lambda: _token("jade", glyph("info").at(50, 50, 52)),
    "warning": lambda: [path("M44 14Q50 5 56 14L92 78Q96 88 85 88H15Q4 88 8 78Z", "gold"),
                        line("M50 36V58M50 74V75", "#7a1c18", 9)],
    "chat": lambda: _bubble("ivory"),
    "messages": lambda: [_bubble("green", scale=0.76, y=4), _bubble("ivory", x=100, y=36, scale=(-0.62, 0.62))],
    "lock": lambda: [_outlined("M32 46V31A18 18 0 0 1 68 31V46", "#dfe6ee", "#566476", 7),
                     rect(18, 43, 64, 48, "gold", 10),
                     gloss(23, 46, 54, 14, 7), circle(50, 63, 7, "#6b3812"), line("M50 66V78", "brown", 6)],
    "key": lambda: [_outlined("M42 58L84 16M72 28L84 40M60 40L69 49", "#ffd060", "#96520c", 7),
                    circle(31, 69, 21, "gold"),
                    circle(28, 72, 7, "#6b3812")],
    "phone": lambda: [rect(25, 6, 50, 88, "slate", 10), rect(30, 16, 40, 63, "blue", 3, sw=0),
                      circle(50, 86, 3.5, "#cfd2d2"),
                      path("M30 16H62L30 58Z", "#ffffff33"), text("¥", 50, 47, 34, "#ffffff")],
    "shield": lambda: [path("M50 7Q68 19 86 19V50Q86 78 50 94Q14 78 14 50V19Q32 19 50 7Z", "jade", "gold", 5),
                       glyph("check").at(50, 49, 48)],
    "star": lambda: [star(50, 54, 46, "gold", inner=0.54), star(50, 54, 26, "#fff6cc88", inner=0.54)],
    "heart": lambda: [path("M50 88C32 72 8 58 8 35C8 12 40 6 50 30C60 6 92 12 92 35C92 58 68 72 50 88Z", "red"),
                      ellipse(27, 31, 10, 6, "#ffffff99", rotate=-40)],
    "fire": lambda: [path("M50 5Q54 26 70 38Q74 32 74 26C98 56 84 93 50 93S4 60 27 34Q28 44 34 47Q32 22 50 5Z",
                          "orange"),
                     path("M50 46Q54 60 65 68C70 94 30 94 35 68Q46 60 50 46Z", "#ffe9a0")],
    "bolt": lambda: path("M60 5L18 56H44L36 95L82 40H55Z", "gold"),
    "snow": lambda: [_outlined(_FLAKE, "#effcff", "#2f78b0", 5), star(50, 50, 12, "ice", points=6, inner=0.7, sw=1.5)],
    "target": lambda: [circle(50, 50, 36, "ivory", "#64110e"), circle(50, 50, 30, None, "#e8483a", 9),
                       circle(50, 50, 12, "red"),
                       _outlined("M50 7V26M50 74V93M7 50H26M74 50H93", "#ffd060", "#96520c", 4)],
    "bomb": lambda: [line("M64 26Q70 10 82 16", "#c9a25c", 4),
                     group(rect(-9, -7, 18, 14, "silver", 3), x=62, y=30, rotate=32),
                     circle(44, 59, 33, "slate"), ellipse(31, 45, 10, 6, "#ffffff88", rotate=-40),
                     star(84, 16, 13, "orange", points=7, sw=0), circle(84, 16, 4, "#fff8d8")],
    "horn": lambda: [rect(26, 58, 14, 28, "wood", 4), path("M24 38Q52 34 70 14V82Q52 62 24 60Z", "gold"),
                     rect(10, 36, 20, 26, "red", 7),
                     ellipse(70, 48, 8, 35, "red"), line("M85 34L93 29M87 48H96M85 62L93 67", "#ffe08a", 4)],
    "headset": lambda: [_outlined("M19 54C14 0 86 0 81 54M81 66Q80 86 56 86", "#ffd060", "#96520c", 5),
                        mirrored(50, rect(9, 44, 21, 31, "jade", 9)), ellipse(52, 86, 9, 6, "red")],
    "pen": lambda: [rect(12, 14, 62, 76, "paper", 6, "#8a5a1c"), line("M24 34H60M24 50H50M24 66H40", "#96744a", 4),
                    group(rect(-7, -40, 14, 54, "red", 3), path("M-7 14L0 32L7 14Z", "gold"), x=70, y=50, rotate=35)],
    "book": lambda: [rect(20, 14, 64, 78, "ivory", 5), rect(16, 8, 64, 77, "blue", 5),
                     rect(53, 15, 19, 46, "#fff7e3", 2),
                     line("M27 9V84M17 22H27M17 46H27M17 70H27", "#fff3d0", 1.5), text("规", 62.5, 28, 15),
                     text("则", 62.5, 47, 15)],
    "replay": lambda: [rect(8, 18, 84, 64, "slate", 9),
                       [rect(x, y, 8, 6, "#fff3d0", 1.5) for x in range(16, 80, 15) for y in (23, 71)],
                       path("M40 35L66 50L40 65Z", "gold")],
    "user": lambda: _person("jade"),
    "friends": lambda: [_person("red", 26, 6, 0.76), _person("jade", -6, 14, 0.86)],
    "house": lambda: [rect(20, 44, 60, 45, "paper", 2, "#8a5a1c"), rect(37, 57, 26, 32, "red", 2, sw=1.5),
                      line("M50 58V88", "redEdge", 1.5),
                      path("M32 16H68Q76 38 96 38Q92 51 78 51H22Q8 51 4 38Q24 38 32 16Z", "jade"),
                      rect(27, 11, 46, 8, "gold", 4, sw=1.5)],
    "pin": lambda: [path("M50 94C36 72 19 58 19 38A31 31 0 0 1 81 38C81 58 64 72 50 94Z", "red"),
                    circle(50, 38, 13, "ivory", "#64110e")],
    "parcel": lambda: [path("M50 10L88 28V72L50 92L12 72V28Z", "bronze"),
                       path("M50 10L88 28L50 47L12 28Z", "#f8d0a0", "#663312"),
                       line("M50 47V92", "#663312"), path("M27 21L36 17L74 35V52L65 56V40Z", "red", sw=1)],
    "redPacket": lambda: [rect(19, 7, 62, 86, "red", 8),
                          path("M19 15Q19 7 27 7H73Q81 7 81 15V32Q50 54 19 32Z", "red", "#ffe08a", 1.5),
                          circle(50, 44, 14, "gold"), text("¥", 50, 43, 20, "#a01a14")],
    "dice": lambda: group(rect(-34, -34, 68, 68, "ivory", 15), circle(0, 0, 8, "#c0281f"),
                          [circle(x, y, 6.5, "#1f5496") for x in (-18, 18) for y in (-18, 18)], x=50, y=50, rotate=14),
    "fish": lambda: [path("M70 50L95 28Q88 50 95 72ZM34 30Q48 8 62 34ZM40 68Q50 88 60 66Z", "red"),
                     path("M5 52C22 18 60 22 77 50C60 80 22 82 5 52Z", "orange"),
                     line("M35 31Q43 50 35 71M55 34Q61 50 55 67", "#fff7e3", 6),
                     circle(21, 47, 6, "#ffffff"), circle(20, 47, 3.2, "ink")],
    "lamp": lambda: [_outlined("M74 52C98 36 98 72 70 70", "#ffd060", "#96520c", 4),
                     path("M38 76H62L70 88H30Z", "gold"),
                     path("M4 38Q20 52 34 48H76Q78 78 50 78Q22 78 4 38Z", "gold"),
                     path("M36 48Q38 33 54 33T72 48Z", "purple"),
                     circle(54, 29, 5, "gold"), sparkle().at(16, 20, 34)],
    "arrowUp": lambda: path("M50 7L88 50H66V90H34V50H12Z", "green"),
    "hand": lambda: [path("M34 16C34 4 50 4 50 16V40Q60 34 63 44Q73 39 76 49Q88 46 88 58"
                          "Q88 76 78 86H42Q30 74 15 58C10 46 24 44 34 58Z",
                          "ivory", "#8a5a1c", 2.5), line("M50 40V54M63 44V56M76 49V58", "#8a5a1c"),
                     rect(39, 82, 42, 12, "gold", 4)],
}


def icon(name, size=96):
    return canvas(100, 100, shadow(ICONS[name](), dy=2, radius=1.2, color="#00000055")).fit(size)
