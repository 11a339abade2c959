"""The Dou Di Zhu table, its two figures and its words."""

from kit import *

frames = sheet("game/land/LandPlist", prefix="game/land/")


def table():
    rim = "M-60 760Q-40 250 250 196Q667 150 1084 196Q1374 250 1394 760Z"
    return canvas(1334, 750, night(),
                  shadow(path(rim, linear("#b9773a", "#6a3414"), "#ffd98a", 3), dy=-6, radius=14),
                  clip(path(rim, "#000", transform="translate(23 26) scale(0.965 1)"),
                       rect(0, 150, 1334, 600, radial("#2f86c4", "#123c74", y=0.42, r=0.62)), waves(1334, 750),
                       group(word("斗地主", 110, "mint", font="kai").at(667, 256), opacity=0.1)),
                  opaque=True)


picture("game/land/table.jpg", table())

frames.words(44, "silver", word_buyao="不 要")
frames.words(44, "gold", word_score1="1 分", word_score2="2 分", word_score3="3 分")
frames.update(
    title_result_vic=canvas(560, 170, rays(300).at(280, 85, scale=(1.8, 0.56)), ribbon("", "red", 520, 104).at(280, 104),
                            word("胜 利", 84, "grand").at(280, 86)),
    title_result_los=canvas(560, 170, ribbon("", "slate", 520, 104).at(280, 104), word("失 败", 84, "silver").at(280, 86)),
    clock=canvas(84, 88, shadow(mirrored(42, ellipse(19, 15, 13, 9, "gold", rotate=-40), line("M24 72l-7 10", "#a86414", 6)),
                                circle(42, 46, 34, "gold"), circle(42, 46, 27, "#fffaf0", "#d9962e"))),
)
sheet("game/land/LandPlist", prefix="game/landWaitLayer/")["Seat_Empty"] = canvas(
    245, 320, circle(122.5, 160, 31, "#06241f99"), glyph("user", 36, "#7fd0b4").at(122.5, 160))


def actor(name, person, holding):
    def drawn(key, mood, pose, held=None):
        return frames.add(f"{name}_{key}", figure(person.but(mood=mood), 200, pose, held))

    idle = drawn("idle", "smile", "greet", holding)
    moods = {"ku": drawn("ku", "cry", "rest"), "gaoxing": drawn("gaoxing", "laugh", "cheer"),
             "chupai": drawn("chupai", "wink", "wave", holding)}

    def acting(key, seconds, **tracks):
        return movement(key, seconds, body={"image": [(0, moods[key])]} | tracks)

    armature(f"game/land/animation/{name}_doudizhu.armature", [bone("body", idle, 0, -100, anchor=[0.5, 0])],
             movement("huxi", 2.6, loop=True, body={"scale": [(0, 1), (1.3, [1.01, 1.025], "sineInOut"), (2.6, 1, "sineInOut")]}),
             acting("ku", 2.4, rotation=[(i * 0.2, 3 * (-1) ** i) for i in range(12)] + [(2.4, 0)]),
             acting("gaoxing", 2.4, offset=[(i * 0.3, [0, i % 2 * 14], "sineOut" if i % 2 else "sineIn") for i in range(9)]),
             acting("chupai", 0.6, rotation=[(0, 0), (0.15, -6), (0.6, 0, "backOut")]))


held = fan(playing_card(h=90), playing_card(h=90), playing_card(h=90))
actor("dizhu", LANDLORD, held)
actor("pingmin", FARMER, held)
