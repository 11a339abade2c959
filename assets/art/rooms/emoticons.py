"""The thirty emoticons of the table chat: a gold bean with a sprout, in thirty moods."""
from kit import *

INK = "#5a2a0c"


def pair(*left):
    return mirrored(48, *left)


def heart(x, y, scale=1):
    return group(path("M0 9C-15 -1 -7 -13 0 -4C7 -13 15 -1 0 9Z", "red", sw=1), x=x, y=y, scale=scale)


def drop(x, y):
    return path(f"M{x} {y}q9 13 0 15q-9 -2 0 -15Z", "#8fd8ff", "#2f8fd0", 1.2)


def sign(letters, color):
    return text(letters, 78, 17, 24, color, stroke="#ffffff", sw=4)


def dot(x):
    return [ellipse(x, 49, 4, 5.5, INK), circle(x - 1, 47, 1.6, "#ffffff")]


EYES = {
    "dots": pair(dot(35)),
    "glad": pair(line("M28 52q7 -11 14 0", INK, 3.5)),
    "shut": pair(line("M28 49q7 7 14 0", INK, 3.5)),
    "tight": pair(line("M29 43l11 6l-11 6", INK, 3.5)),
    "wink": [dot(35), line("M67 44l-11 6l11 4", INK, 3.5)],
    "wide": pair(circle(35, 48, 9, "#ffffff", INK, 1.5), circle(36, 48, 3.2, INK)),
    "aside": [[ellipse(x, 49, 9, 6, "#ffffff", INK, 1.5), circle(x + 4, 49, 3.6, INK)] for x in (35, 61)],
    "cross": pair(dot(35), line("M26 38l17 7", INK, 4)),
    "sad": pair(dot(35), line("M26 42l14 -5", INK, 3)),
    "flat": pair(line("M28 49h14", INK, 3.5)),
    "out": pair(line("M29 43l12 12m0 -12l-12 12", INK, 3.2)),
    "hearts": pair(heart(34, 48, 1.15)),
    "stars": pair(star(34, 48, 11, "#fffbe0", stroke="#d2641a", sw=2)),
    "coins": pair(circle(34, 48, 10, "jade", sw=1.5), rect(30.5, 44.5, 7, 7, "#fffbe0")),
    "shades": pair(path("M17 41H48v4h-3q-1 14 -13 14q-11 0 -12 -14h-3Z", "ink"), line("M26 50l5 -5", "#ffffff99", 2)),
    "dizzy": pair(line("M35 49a2 2 0 1 1 3 2a5 5 0 1 1 1 -8a8 8 0 1 1 -11 9", INK, 2.2)),
}
MOUTHS = {
    "smile": line("M37 65q11 11 22 0", INK, 3.5),
    "laugh": [path("M32 62H64q-2 19 -16 19t-16 -19Z", "#8f1812", INK, 2), ellipse(48, 76, 8, 4, "#ff8a7a")],
    "grin": [path("M30 63H66q-3 14 -18 14t-18 -14Z", "#ffffff", INK, 2), line("M39 63v11M48 63v14M57 63v11", INK, 1.2)],
    "tongue": [path("M43 68h14v6q0 8 -7 8t-7 -8Z", "#ff7a70", "#b5342a", 1.5), line("M35 65q13 7 26 0", INK, 3.5)],
    "smirk": line("M39 70q13 3 21 -7", INK, 3.5),
    "round": ellipse(48, 71, 6, 8, "#8f1812", stroke=INK, sw=2),
    "frown": line("M38 73q10 -10 20 0", INK, 3.5),
    "wail": path("M34 79q1 -17 14 -17t14 17Z", "#8f1812", INK, 2),
    "level": line("M39 70h18", INK, 3.5),
    "wavy": line("M34 71q3.5 -6 7 0t7 0t7 0t7 0", INK, 3),
    "kiss": line("M46 63q10 3 1 7q9 4 -1 7", "#b5342a", 3),
}
BLUSH = pair(ellipse(24, 62, 7, 4.5, "#ff7a5a", opacity=0.6))
TEARS = pair(rect(25, 54, 8, 28, "#8fd8ff", 4, opacity=0.9))
VEIN = line("M70 12q3 6 -4 8M78 11q0 7 7 6M69 27q7 -2 7 5M87 24q-6 1 -4 7", "#d8281c", 3)
HEADBAND = [path("M15 35q33 -13 66 0l3 8q-36 -12 -72 0Z", "red", sw=1), path("M81 38l13 -8l-2 10l3 9Z", "red", sw=1)]

MOODS = [
    ("dots", "smile", BLUSH), ("glad", "laugh", BLUSH), ("glad", "grin"), ("wink", "tongue"), ("hearts", "laugh"),
    ("shades", "smirk", sparkle(26).at(82, 24)), ("coins", "laugh", icon("ingot").at(78, 80, 34)),
    ("stars", "grin"), ("shut", "kiss", BLUSH, heart(80, 66)), ("aside", "smile", BLUSH),
    ("tight", "laugh", drop(17, 50), drop(79, 50)), ("wide", "round", sign("!", "#d8281c")),
    ("aside", "level", sign("?", "#2f8fd0")), ("flat", "level", drop(77, 26)), ("sad", "frown"),
    ("shut", "wail", TEARS), ("sad", "wavy", drop(30, 56)), ("cross", "frown", VEIN),
    ("cross", "wail", icon("fire").at(78, 22, 36)), ("dizzy", "wavy", star(80, 18, 9, "gold"), star(16, 24, 6, "gold")),
    ("shut", "round", sign("Zz", "#2f8fd0")), ("out", "tongue"), ("cross", "smile", HEADBAND),
    ("glad", "smile", blossom(34).at(74, 24), BLUSH), ("wink", "grin", tile("中", 38).at(78, 74, rotate=14)),
    ("glad", "laugh", tile("發", 38).at(18, 74, rotate=-14)), ("cross", "grin", icon("bomb").at(77, 76, 38)),
    ("flat", "wavy", icon("clock").at(77, 76, 36)), ("stars", "smile", icon("redPacket").at(77, 75, 38)),
    ("shut", "smirk", icon("crown").at(48, 17, 40)),
]

frames = sheet("common/chat/ChatViewPlist")
for number, (eyes, mouth, *extras) in enumerate(MOODS, 1):
    frames[f"Image_{number}"] = canvas(
        96, 96, path("M48 20q-14 2 -16 -12q13 -2 16 9q4 -13 17 -10q-3 14 -17 13Z", "green", sw=1.2),
        shadow(ellipse(48, 54, 38, 36, radial("#ffeea0", (0.7, "#ffcf48"), "#f0a020"), stroke="#b56a10", sw=2),
               dy=2, radius=1.2),
        ellipse(33, 29, 11, 5, "#ffffff88", rotate=-25), EYES[eyes], MOUTHS[mouth], extras)
