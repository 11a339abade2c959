"""The four entries of each game's lobby: a lacquered card with its title, and an emblem that bobs on it."""

from art.lobby.hostess import swing
from kit import *

WIDE, NARROW, HEIGHT = 548, 270, 160


def gilt_card(tone, w, h, light_at, *painting):
    """A glossy card in a gilt frame, lit from behind the place of its emblem."""
    light, dark, edge = TONES[tone]
    body = rect(8, 7, w - 16, h - 20, linear(blend(light, dark, .15), dark, blend(dark, edge, .45), angle=70), 20)
    glare = [rays(min(h * 2.8, w * 1.5), "#ffffff").at(*light_at, opacity=.3), halo(min(h * 1.8, w), "#fff3c0").at(*light_at, opacity=.6)]
    return canvas(w, h, shadow(rect(4, 3, w - 8, h - 12, GILT, 24, "#7a4208", 1.2), dy=4, radius=2.5), body,
                  clip(body, waves(w, h, opacity=.1, size=44), glare, painting,
                       path(f"M0 0H{w}V22Q{w * .4} 62 0 46Z", "#ffffff1e")),
                  rect(12, 11, w - 24, h - 28, None, 16, "#fff3d066", 1.2))


def title(label, size, tone):
    edge = TONES[tone].edge
    w = text_width(label, size, "kai") + 24
    return canvas(w, size + 24, shadow(text(label, w / 2, size / 2 + 10, size, edge, "kai", edge, 9), dy=3, radius=1.5),
                  text(label, w / 2, size / 2 + 10, size, linear("#ffffff", "#ffe9a8"), "kai", "#fff3d0", 1.4))


def wide(tone, label, motto):
    lettering = title(label, 62, tone)
    clouds = [cloud(170, "#ffffff22", "#ffffff55").at(300, 138), cloud(110, "#ffffff22", "#ffffff55").at(510, 132)]
    return gilt_card(tone, WIDE, HEIGHT, (420, 80), clouds).over(
        lettering.at(26 + lettering.w / 2, 58), rect(38, 102, text_width(motto, 20) + 32, 30, TONES[tone].edge + "88", 15),
        text(motto, 54, 117, 20, "cream", anchor="start"))


def narrow(tone, label):
    return gilt_card(tone, NARROW, HEIGHT, (200, 80)).over(
        title(label[:2], 46, tone).at(76, 48), title(label[2:], 46, tone).at(76, 100))


def emblem(*pieces):
    """Drawings as (art, x, y, degrees), measured from the emblem's middle."""
    return canvas(260, 180, shadow([art.at(130 + x, 90 + y, rotate=turn) for art, x, y, turn in pieces], dy=4, radius=3))


def mahjong():
    return [("jade", "自由场", "血战到底 · 随到随玩",
             emblem((tile("1s", 104), -66, 2, -17), (tile("發", 104), 66, 2, 17), (tile("中", 114), 0, 0, 0),
                    (icon("bean", 44), -92, 46, 0), (icon("ingot", 66), 76, 46, 8))),
            ("red", "比赛场", "高手过招 · 赢取话费",
             emblem((tile("9m", 78), -72, 20, -20), (icon("ticket", 74), 68, 24, 14), (icon("trophy", 136), 0, 2, 0))),
            ("blue", "创建房间", "", emblem((icon("house", 116), 0, -6, 0), (icon("roomCard", 56), 28, 36, 10))),
            ("orange", "加入房间", "", emblem((icon("friends", 112), 0, -6, 0), (icon("key", 54), 30, 36, 0)))]


def doudizhu():
    return [("blue", "自由场", "三人斗智 · 随到随玩",
             emblem((playing_card("A", "spade", 116), -70, 6, -20), (playing_card("2", "heart", 116), 70, 6, 20), (bust(LANDLORD, 136), 0, 0, 0))),
            ("purple", "比赛场", "高手过招 · 赢取话费",
             emblem((playing_card("K", "club", 88), -72, 18, -20), (icon("bomb", 76), 76, 24, 10), (icon("trophy", 136), 0, 2, 0))),
            ("jade", "创建房间", "", emblem((icon("cards", 116), 0, -6, 0), (icon("roomCard", 56), 28, 36, 10))),
            ("orange", "加入房间", "", emblem((head(FARMER, 104, "gold"), 0, -4, 0), (icon("key", 54), 30, 36, 0)))]


def fishing():
    """The first entry leads to the mahjong tables, and the other three to the same fishing ground."""
    return [("jade", "麻将自由场", "上岸歇歇 · 搓上一局", emblem((tile("發", 104), 66, 2, 17), (tile("中", 114), 4, 0, -6))),
            ("blue", "深海捕鱼", "万炮齐发 · 金豆满舱",
             emblem((icon("starfish", 58), 84, 38, 14), (icon("fish", 62), -66, 42, 8), (icon("fish", 160), 10, -8, -10))),
            ("purple", "快速出海", "", emblem((icon("target", 104), 0, -6, 0), (icon("fish", 60), 24, 36, 0))),
            ("orange", "渔场寻宝", "", emblem((icon("chestOpen", 112), 0, -4, 0)))]


def bobbing(path_name, art, seconds, reach):
    """An emblem that floats, between two stars that twinkle in turn."""
    armature(path_name, [bone("emblem", art), bone("first", sparkle(40), -reach, 44), bone("second", sparkle(30), reach, 18)],
             movement("idle", seconds, loop=True, emblem={"offset": swing(seconds, [0, 0], [0, 6], [0, 0])},
                      first={"scale": swing(seconds, 0, 1, 0, 0, 0)}, second={"scale": swing(seconds, 0, 0, 0, 1, 0)}))


for game, entries in dict(MJ=mahjong(), DDZ=doudizhu(), Fish=fishing()).items():
    frames = sheet(f"lobby/gameLobby/{game}/EntriesPlist")
    for i, (name, (tone, label, motto, art)) in enumerate(zip(["Free", "Match", "Create", "Join"], entries)):
        frames[name] = wide(tone, label, motto) if motto else narrow(tone, label)
        bobbing(f"lobby/gameLobby/{game}/{name}.json", art, 2.6 + .3 * i, 78 if motto else 42)
