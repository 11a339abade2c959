"""People, put together from a few choices. They are drawn 200 wide, with the middle of the face at (100, 96)."""

import random
from typing import NamedTuple

from .palette import TONES, blend
from .svg import canvas, circle, clip, ellipse, group, line, linear, mirrored, path, radial, rect, shadow

_INK = "#33222a"
_LIP = "#b8402e"


class Person(NamedTuple):
    hair: str = "short"  # short, parted, spiky, bald, topknot; bob, long, buns, ponytail, braids
    clothes: str = "tang"  # tang, robe, suit, vest, qipao
    tone: str = "jade"  # Of the clothes.
    mood: str = "smile"  # smile, laugh, wink, calm, sad, cry, angry, surprised
    hat: str = None  # skullcap, straw, cap, crown, scarf, official
    extras: str = ""  # Any of: glasses, shades, moustache, beard, flower, earrings
    hair_color: str = "#33262a"
    skin: str = "#fcdcb8"

    @property
    def female(self):
        return self.hair in ("bob", "long", "buns", "ponytail", "braids")

    def but(self, **changes):
        return self._replace(**changes)


LANDLORD = Person("short", "tang", "red", "laugh", "skullcap", "moustache")
FARMER = Person("short", "vest", "blue", "smile", "straw", skin="#f2c496")
HOSTESS = Person("buns", "qipao", "red", extras="flower earrings")
FORTUNE_GOD = Person("short", "robe", "red", "laugh", "official", "moustache beard")

_CAP = "M47 96C36 44 66 26 100 26S164 44 153 96"
_FRINGES = {
    "short": _CAP + "Q148 78 142 66Q100 78 60 64Q52 78 47 96Z",
    "parted": _CAP + "Q148 76 138 66Q104 76 80 54Q62 66 47 96Z",
    "spiky": "M47 96L38 62L48 60L44 38L62 40L68 20L86 28L102 12L114 27L136 19L139 39L157 40L153 58L162 64L153 96"
             "L142 68L128 74L118 62L102 74L90 62L74 74L60 66Z",
    "bald": "M47 98Q42 78 52 64Q58 80 53 98ZM153 98Q158 78 148 64Q142 80 147 98Z",
    "topknot": _CAP + "Q144 62 100 56Q56 62 47 96Z",
    "bob": _CAP + "L146 118L142 76Q124 80 116 76L112 64L108 77Q80 80 58 76L54 118Z",
    "long": _CAP + "L148 124Q146 76 112 54Q92 80 56 84L52 124Z",
    "buns": _CAP + "Q146 84 138 72Q116 76 100 54Q84 76 62 72Q54 84 47 96Z",
    "ponytail": _CAP + "Q146 84 140 70Q100 82 76 58Q58 70 47 96Z",
    "braids": _CAP + "Q146 84 141 74Q126 80 120 68Q112 80 100 70Q88 80 80 68Q74 80 59 74Q54 84 47 96Z",
}


def _hair_behind(person, fill):
    return {
        "topknot": [circle(100, 22, 17, fill), rect(74, 22, 52, 5, "gold", 2, sw=1)],
        "bob": path("M44 80Q30 140 58 148H142Q170 140 156 80Z", fill),
        "long": path("M46 70Q26 130 34 190H166Q174 130 154 70Z", fill),
        "buns": mirrored(100, circle(52, 40, 23, fill), line("M48 59Q66 54 72 36", "#e8483a", 6)),
        "ponytail": [path("M132 36C176 12 190 70 176 104Q170 130 182 150Q146 140 150 80Z", fill),
                     circle(143, 40, 9, "red", sw=1)],
    }.get(person.hair)


def _clothes(person):
    light, dark, edge = TONES[person.tone]
    torso = ("M52 262Q56 236 64 216Q36 166 82 154H118Q164 166 136 216Q144 236 148 262Z" if person.female else
             "M34 262Q28 168 82 154H118Q172 168 166 262Z")
    collar = mirrored(100, path("M80 146Q90 156 100 158L96 170Q82 168 77 157Z", person.tone, "#ffd976", 2))
    trim = {
        "tang": [line("M100 164V262", "#ffd976", 2.5), collar,
                 [[line(f"M86 {y}h28", "#ffd976", 3), circle(100, y, 3.5, "gold", sw=1)] for y in (182, 200, 218)],
                 mirrored(100, circle(62, 198, 10, None, "#ffd97666", 2))],
        "qipao": [line("M100 166Q116 186 144 184", "#ffd976", 2.5), collar,
                  [circle(x, y, 3.2, "gold", sw=1) for x, y in ((100, 168), (114, 179), (131, 184))]],
        "robe": [path("M82 152L100 178L118 152Z", person.skin), line("M79 155L104 190", "#fff3d0", 9),
                 line("M121 155L78 216", "#fff3d0", 9), line("M127 157L84 218", "#ffd976", 3)],
        "suit": [path("M80 152L100 216L120 152L100 162Z", "#ffffff"),
                 path("M95 164H105L103 172L108 198L100 212L92 198L97 172Z", "red", sw=1),
                 mirrored(100, path("M80 152L68 174L78 180L74 188L100 220Z", dark, edge, 1.5))],
        "vest": [path("M78 154Q100 176 122 154L118 262H82Z", "#fff7e3", edge, 1.5),
                 path("M84 152Q100 174 116 152Z", person.skin),
                 line("M92 196h16M92 214h16", "#c9a25c", 3)],
    }[person.clothes]
    return [path(torso, person.tone), rect(87, 138, 26, 22, blend(person.skin, "#b0603c", 0.28), 8), trim]


def _eye(person, shut):
    if shut:
        return line("M67 104Q77 92 87 104" if person.mood != "cry" else "M67 100Q77 108 87 100", _INK, 3.5)
    height = 8 if person.mood in ("calm", "angry") else 10.5
    return [ellipse(77, 102, 9.5, height, "#ffffff"), ellipse(78, 102, 7.2, height - 0.8, linear(_INK, "#7a4a2c")),
            circle(75.5, 98.5, 2.8, "#ffffff"), circle(81, 106, 1.3, "#ffffffcc"),
            line(f"M66 100Q76 {96 - height * 1.05} 87 98" + ("M67 99l-4 -4" if person.female else ""), _INK,
                 3 if person.female else 2.2)]


def _features(person):
    mood = person.mood
    brow = {"angry": "M66 81L88 90", "sad": "M66 88Q78 86 87 79", "cry": "M66 88Q78 86 87 79",
            "surprised": "M67 82Q77 74 87 80"}.get(mood, "M67 85Q77 79 87 84")
    grin = [path("M86 122Q100 125 114 122Q112 139 100 139T86 122Z", "#8c2a22"), ellipse(100, 135, 7, 3.5, "#f08a80"),
            path("M88 123Q100 126 112 123L111 127Q100 129 89 127Z", "#ffffff")]
    mouth = {"laugh": grin, "wink": grin, "calm": line("M93 128Q100 131 107 128", _LIP, 3),
             "sad": line("M91 132Q100 123 109 132", _LIP, 3), "angry": rect(89, 125, 22, 8, "#ffffff", 3, _LIP, 2.5),
             "cry": path("M88 136Q100 114 112 136Z", "#8c2a22"),
             "surprised": ellipse(100, 130, 6, 8, "#8c2a22")}.get(mood, line("M89 125Q100 136 111 125", _LIP, 3))
    shut = mood in ("laugh", "cry")
    return [_eye(person, shut), group(_eye(person, shut or mood == "wink"), x=200, scale=(-1, 1)),
            mirrored(100, line(brow, blend(person.hair_color, _INK, 0.3), 2.5 if person.female else 4.5),
                     ellipse(67, 119, 12, 8, radial("#ff7a7088", "#ff7a7000")),
                     mood == "cry" and line("M74 108Q70 122 73 136", "#8fd4f5", 6)),
            line("M97 115Q100 118 103 115", blend(person.skin, "#8a4020", 0.5), 2), mouth]


def _hat(person):
    return {
        "skullcap": [circle(100, 16, 8, "red"), path("M48 66C48 8 152 8 152 66Z", "slate"),
                     line("M100 23Q76 34 74 60M100 23Q124 34 126 60", "#ffd97677", 1.5),
                     path("M45 60Q100 46 155 60V73Q100 59 45 73Z", "red"), rect(91, 51, 18, 17, "jade", 5, "#ffd976")],
        "straw": [path("M8 70Q60 48 100 8Q140 48 192 70Q100 86 8 70Z", linear("#fbe09a", "#d9a441"), "#8a5a1c"),
                  line("M100 10L54 74M100 10L86 77M100 10L116 77M100 10L146 74M52 49Q100 60 148 49", "#a8782c", 1.3)],
        "cap": [path("M46 70C42 8 158 8 154 70Z", person.tone),
                path("M42 70Q100 48 172 72Q160 84 132 74Q90 64 42 70Z", "ivory"),
                circle(100, 42, 9, "gold", sw=1)],
        "crown": [path("M68 44L60 10L83 26L100 4L117 26L140 10L132 44Q100 36 68 44Z", "gold"),
                  circle(100, 29, 5, "red", sw=1)],
        "scarf": [path("M150 66L178 54L172 72L182 88Z", "red"), path("M46 62Q100 42 154 62V77Q100 57 46 77Z", "red")],
        "official": [mirrored(100, line("M54 52H30", "#e8961e", 5), circle(22, 50, 15, "gold"),
                              rect(17, 45, 10, 10, "#96520c")),
                     rect(68, 6, 64, 50, "red", 22), path("M48 68C46 16 154 16 152 68Z", "red"),
                     path("M45 60Q100 46 155 60V73Q100 59 45 73Z", "gold"), circle(100, 46, 11, "jade", "#ffd976", 3)],
    }.get(person.hat)


def _extras(person):
    drawings = {
        "glasses": [mirrored(100, circle(77, 102, 16, "#ffffff22", "#8a5a1c", 2.5)),
                    line("M93 100Q100 96 107 100", "#8a5a1c", 2.5)],
        "shades": [mirrored(100, path("M58 92H95Q95 116 76 116T58 92Z", "slate"), line("M66 98h10", "#ffffff77")),
                   line("M52 93H148", _INK, 4)],
        "moustache": mirrored(100, path("M100 118Q86 114 80 122Q74 126 68 122Q76 136 100 123Z", person.hair_color)),
        "beard": path("M84 140Q100 147 116 140Q114 166 100 182Q86 166 84 140Z", person.hair_color),
        "flower": [[group(ellipse(0, -8, 6, 8, "pink", sw=1), x=143, y=60, rotate=72 * i) for i in range(5)],
                   circle(143, 60, 4, "#ffe08a")],
        "earrings": mirrored(100, line("M49 114V122", "#e8b04a"), circle(49, 126, 4.5, "jade", sw=1)),
    }
    return [drawings[name] for name in person.extras.split()]


def _bust(person):
    hair = linear(blend(person.hair_color, "#ffffff", 0.14), person.hair_color)
    edge = blend(person.skin, "#8a4020", 0.55)
    face = path("M50 88C50 22 150 22 150 88C152 128 128 149 100 149S48 128 50 88Z",
                radial(blend(person.skin, "#ffffff", 0.3), person.skin, r=0.6), edge, 1.5)
    braids = mirrored(100, [ellipse(50 - i, 122 + 16 * i, 10 - i, 11, hair) for i in range(4)],
                      circle(47, 180, 5, "red", sw=1))
    return [_hair_behind(person, hair), _clothes(person), person.hair == "braids" and braids,
            mirrored(100, ellipse(49, 104, 8, 11, person.skin, edge, 1.5)), face,
            clip(face, group(path(_FRINGES[person.hair], "#a0502828"), y=5)), _features(person),
            path(_FRINGES[person.hair], hair),
            person.hair != "bald" and line("M64 52Q74 38 92 36", "#ffffff38", 5), _hat(person), _extras(person)]


def bust(person=Person(), size=200):
    """Head and shoulders on a clear ground."""
    return canvas(200, 200, _bust(person)).fit(size)


def head(person=Person(), size=96, ground="ice", r=999):
    """A player's picture: round, or a rounded square with a small `r`."""
    light, dark, _ = TONES[ground]
    outline = rect(0, 0, 200, 200, radial(blend(light, "#ffffff", 0.5), blend(light, dark, 0.6), y=0.35, r=0.7),
                   r * 200 / size)
    return canvas(200, 200, outline, clip(outline, group(_bust(person), x=2, y=8, scale=0.98))).fit(size)


def figure(person=Person(), h=320, pose="greet", holding=None):
    """A whole person. The pose is greet (hands together), wave, cheer or rest; `holding` is a drawing."""
    sleeve, inset = (19, 12) if person.female else (25, 0)

    def arm(d, x, y):
        return [line(d, TONES[person.tone].edge, sleeve + 4), line(d, blend(*TONES[person.tone][:2], 0.4), sleeve),
                circle(x, y, sleeve * 0.5, person.skin, blend(person.skin, "#8a4020", 0.55), 1.5)]

    shoulder = f"M{54 + inset} {184 - inset / 2}"
    folded = arm(f"{shoulder}Q{30 + inset} 228 78 224", 92, 221)
    raised = arm(f"{shoulder}Q24 182 16 146", 14, 131)
    hanging = arm(f"{shoulder}Q{36 + inset} 204 {30 + inset} 234", 29 + inset, 249)
    left, right = {"greet": (folded, folded), "wave": (raised, folded), "cheer": (raised, raised),
                   "rest": (hanging, hanging)}[pose]
    legs = mirrored(100, rect(62 + inset, 250, 32 - inset, 54, person.skin if person.female else "slate", 10),
                    path(f"M{52 + inset} 312Q{54 + inset} 296 78 298H95V312Z", "lacquer" if person.female else "slate"))
    waist = 34 + inset * 1.5
    hem = path(f"M{waist} 258H{200 - waist}l5 20Q100 294 {waist - 5} 278Z", TONES[person.tone].dark, "#ffd976", 2.5)
    body = group(legs, hem, _bust(person), holding and holding.at(100, 204, 92), left,
                 group(right, x=200, scale=(-1, 1)), x=20)
    return canvas(240, 324, ellipse(120, 313, 76, 8, "#00000033"), shadow(body, dy=2, radius=2)).fit(h * 240 / 324, h)


def someone(seed, female=None):
    """A person made up from a number."""
    chance = random.Random(seed)
    female = chance.random() < 0.5 if female is None else female
    return Person(chance.choice(["bob", "long", "buns", "ponytail", "braids"] if female else ["short", "parted",
                                                                                              "spiky", "topknot"]),
                  chance.choice(["qipao", "robe"] if female else ["tang", "robe", "suit", "vest"]),
                  chance.choice(["jade", "red", "blue", "purple", "orange"]),
                  chance.choice(["smile", "smile", "laugh", "wink"]),
                  extras=chance.choice(["", "", "glasses", "flower" if female else "moustache"]),
                  hair_color=chance.choice(["#33262a", "#33262a", "#5e3420", "#232a44"]))
