"""The music, effects and voices of Dou Di Zhu."""

from kit import *

FOLDER = "game/land/sound/ddz"

for name, recipe in {
    "Normalbgm": tune(41, 108, "G4", drums=True),
    "Normal2bgm": tune(42, 140, "A4", minor=True, drums=True),
    "Win": tune(43, 120, "C5", lead="bell", drums=True),
    "Lose": tune(44, 76, "E4", minor=True, lead="flute"),
}.items():
    sound(f"{FOLDER}_MusicEx_{name}.mp3", recipe, 0.3)

flick = noise(0.06, 1500, 7000) + wood(520, 0.04) * 0.4
sound(f"{FOLDER}_Special_Dispatch.mp3", mix(*[flick.at(0.25 + 0.176 * card) for card in range(17)]), 0.3)
sound(f"{FOLDER}_Special_give.mp3", noise(0.1, 900, 6000, 0.02) + wood(380, 0.07).at(0.05), 0.35)

RANKS = ("三", "四", "五", "六", "七", "八", "九", "十", "勾", "圈", "凯", "尖", "二")
FAMILIES = {
    "{}": (0, RANKS + ("小王", "大王")),
    "dui_{}": (0, [f"对{rank}" for rank in RANKS]),
    "tuple_{}": (0, [f"三个{rank}" for rank in RANKS]),
    "callscore_{}": (1, ("一分", "两分", "三分")),
    "buyao{}": (0, ("不要", "要不起", "过", "不出", "你们来")),
    "shunzi_{}": (0, ("顺子", "一条龙", "来个顺子")),
    "dani{}": (1, ("大你", "管上", "压死")),
    "baojing{}": (1, ("我就剩一张牌了", "我就剩两张牌了")),
    "Chat_{}": (0, ("大家好，很高兴见到各位", "和你合作真是太愉快了啊", "快点儿啊，都等得我花儿都谢啦", "你的牌打得也太好了",
                    "不要吵了不要吵了，吵啥嘛吵，专心玩游戏吧", "又断线了，网络怎么这么差呀", "各位，不好意思啊，我得离开一会儿",
                    "不要走，决战到天亮", "你是妹妹，还是哥哥", "交个朋友吧，能告诉你的联系方式吗", "再见了，我会想念大家的")),
}
LINES = {"NoOrder": "不叫", "liandui": "连对", "sandaiyi": "三带一", "sandaidui": "三带一对", "feiji": "飞机", "sidaier": "四带二",
         "sidailiangdui": "四带两对", "zhadan": "炸弹", "wangzha": "王炸"}

for pattern, (first, lines) in FAMILIES.items():
    LINES |= {pattern.format(number): spoken for number, spoken in enumerate(lines, first)}
for name, spoken in LINES.items():
    voices(f"{FOLDER}_{{}}_{name}.mp3", spoken)
