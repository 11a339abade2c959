"""The clack of the tiles, and the calls of the Sichuan and the Jiangxi table."""

from kit import *

NUMBERS = "yi1 er4 san1 si4 wu3 liu4 qi1 ba1 jiu3".split()
HONOURS = ["dong1 feng1", "nan2 feng1", "xi1 feng1", "bei3 feng1", "hong2 zhong1", "fa1 cai2", "bai2 ban3"]


def numbered(prefix, lines):
    return {f"{prefix}_{number}": each for number, each in enumerate(lines, 1) if each}


def calls(dots, **others):
    tiles = {f"{suit_number}_{point}": f"{number} {suit_name}"
             for suit_number, suit_name in enumerate(("wan4", "tiao2", dots)) for point, number in enumerate(NUMBERS, 1)}
    return tiles | {"1_1": "yao1 ji1", "Peng": "peng4", "Gang": "gang4"} | others


SICHUAN = calls(
    "tong3",
    **numbered("Hu", ["hu2 le5", "割了", "就等这张", "不好意思, hu2 le5"]),
    **numbered("Zimo", ["自摸", "自摸, 巴适", "安逸, 自摸了"]),
    **numbered("Quick", ["唉，搞紧撒，紧到悬啥子", "不要杠了，钱都遭你娃杠完了", "催啥子嘛，让我再想一下",
                         "搞个铲铲哦，咋个又点炮了", "你们太要不得了，咋只晓得按到我割", "输家不开口，赢家不许走",
                         "速度些撒，又少打两盘了", "下叫咯，好生点打，遭得凶我不管哈", "小心点哈，上碰下自扣",
                         "这一天不打麻将，手就痒得慌"]))
JIANGXI = calls(
    "bing3", Chi="chi1",
    **numbered("3", HONOURS),
    **numbered("Hu", ["hu2", "我 hu2 la5", "多谢, hu2 le5", "终于等到了"]),
    **numbered("Zimo", ["自摸啦", "手气真好, 自摸", "哈哈, 自摸"]),
    **numbered("Quick", ["快点啦，时间很宝贵的！", "一路屁胡，走向胜利！", "上碰下自摸，大家要小心嗷！", "好汉不胡头三把！",
                         "先胡不算胡，后胡金满桌。", "呀，打错了怎么办", None, "很高兴能和大家一起打牌呀"]))

for prefix, speed, lines in (("", 175, SICHUAN), ("pt_", 160, JIANGXI)):
    for name, spoken in lines.items():
        voices(f"game/mj/sound/{prefix}{{}}{name}.mp3", spoken, speed)

sound("game/mj/sound/Bg_chupai.mp3", wood(1750, 0.05) + wood(420, 0.09) * 0.7 + noise(0.03, 2000, 7000) * 0.4, 0.45)
sound("sound/Game_click.mp3", wood(1400, 0.05) + wood(1900, 0.04).at(0.03) * 0.5, 0.3)
