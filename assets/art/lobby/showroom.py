"""The main lobby's games and posters, and the upright entries of the small lobbies."""

from art.lobby.entries import gilt_card, title
from art.lobby.hostess import swing
from kit import *

frames = sheet("lobby/MainLobby/ShowroomPlist")


def game_card(tone, label, motto, *pieces):
    lettering = title(label, 66, tone)
    return gilt_card(tone, 560, 176, (420, 86), cloud(170, "#ffffff22", "#ffffff55").at(290, 152)).over(
        lettering.at(30 + lettering.w / 2, 64), text(motto, 46, 126, 22, "cream", anchor="start"), shadow(pieces, dy=4))


frames.update(
    Button_MJ=game_card("jade", "麻 将", "血战 · 血流 · 江西", tile("1s", 112).at(362, 88, rotate=-17),
                        tile("發", 112).at(490, 88, rotate=17), tile("中", 132).at(426, 80)),
    Button_DDZ=game_card("red", "斗地主", "经典 · 欢乐", playing_card("A", "spade", 116).at(358, 88, rotate=-20),
                         playing_card("2", "heart", 116).at(488, 88, rotate=20), bust(LANDLORD, 150).at(424, 81)),
    Button_Fish=game_card("blue", "捕 鱼", "万炮齐发 · 金豆满舱", icon("fish", 64).at(340, 118),
                          icon("fish", 160).at(436, 80, rotate=-10), icon("starfish", 56).at(510, 124)),
    Advertisement_selmode=canvas(36, 36, circle(18, 18, 9, "gold")),
    Advertisement_noselmode=canvas(36, 36, circle(18, 18, 7, "#00000066", "#fff3d0aa", 1.5)),
)


def poster(tone, headline, motto, *pieces):
    return gilt_card(tone, 530, 560, (265, 310), mirrored(265, cloud(220, "#ffffff22", "#ffffff66").at(90, 470))).over(
        word(headline, 72, "grand").at(265, 84), shadow(pieces, dy=6, radius=5), band(440, 48).at(265, 464),
        text(motto, 265, 464, 26, "cream"))


for page, art in enumerate([
    poster("red", "天天有比赛", "报名即开赛，名次换话费", icon("ticket", 120).at(124, 356, rotate=-16),
           icon("fragment", 110).at(408, 360, rotate=12), icon("trophy", 290).at(265, 284)),
    poster("purple", "签到领金豆", "连签七天，好礼不重样", heap("bean", 3, 150).at(112, 366), heap("bean", 3, 150).at(418, 366),
           figure(FORTUNE_GOD, 310, "cheer").at(265, 282)),
    poster("jade", "好友约一桌", "六位房间号，随时开一局", figure(someone(4, True), 250, "wave").at(130, 310),
           figure(FARMER, 250, "wave").at(400, 310, flip=True), figure(HOSTESS, 290, "greet", icon("roomCard")).at(265, 290)),
], 1):
    picture(f"lobby/MainLobby/Advertisement_{page}.png", art)


def upright(tone):
    return gilt_card(tone, 280, 380, (140, 200), cloud(240, "#ffffff22", "#ffffff66").at(150, 336))


mahjong = sheet("lobby/gameLobby/GameLobbyPlist")
doudizhu = sheet("lobby/ddz/hall/DDZHallPlist")
for name, tone, label, emblem_art in [("Create", "jade", "创建房间", icon("cards", 200)),
                                      ("Join", "orange", "加入房间", figure(FARMER, 240, "wave")),
                                      ("Match", "purple", "比赛场", figure(LANDLORD, 240, "greet", icon("trophy")))]:
    mahjong[f"Bg_Icon_{name}"] = upright(tone)
    mahjong[f"Title_{name}"] = title(label, 52, tone)
    doudizhu[f"Bg_Icon_{name}"] = upright(tone).over(title(label, 52, tone).at(140, 57), emblem_art.at(140, 224))

armature("sprite/sfx/majiang.layout",
         [bone("left", tile("東", 130), -62, -34, rotation=-16), bone("right", tile("發", 130), 62, -34, rotation=16),
          bone("middle", tile("中", 156), 0, -20)],
         movement("majiang", 2, loop=True, middle={"offset": swing(2, [0, 0], [0, 14], [0, 0])}))
armature("sprite/sfx/denglonggui.layout",
         [bone("lantern", lantern(230, "聚"), 11, 124, anchor=[.5, 1])],
         movement("denglonggui", 3, loop=True, lantern={"rotation": swing(3, -6, 6, -6)}))
armature("sprite/sfx/dajinbei.layout",
         [bone("light", rays(250), 50, -26), bone("cup", icon("trophy", 200), 50, -36), bone("star", sparkle(56), 0, 36)],
         movement("dajinbei", 3, loop=True, light={"rotation": [(0, 0), (3, 45)]}, star={"scale": swing(3, 0, 1, 0)}))
