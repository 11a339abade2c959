"""The tiles of the six levels of free tables, for mahjong and for Dou Di Zhu."""
from art.rooms.cards import cards, poster, tiles
from kit import *

LEVELS = [("chuji", "初级场", "green", "1s 2s", "3 4"), ("zhongji", "中级场", "jade", "4p 5p 6p", "8 8 8"),
          ("gaoji", "高级场", "blue", "7m 8m 9m", "10 J Q"), ("dashi", "大师场", "purple", "9s 9s 9s", "Q K A"),
          ("wangzhe", "王者场", "orange", "中 發 白", "A A A"), ("zhizun", "至尊场", "red", "發 發 發", "2 2 2")]


def table_card(level, tone, hand):
    stakes = heap("bean", level, 150) if level < 6 else chest("gold", 150, "bean")
    return poster(tone, 280, 408, (140, 190), hand.at(140, 160), stakes.at(140, 218),
                  rect(0, 330, 280, 80, TONES[tone].edge), rect(0, 330, 280, 80, "#00000044"),
                  rect(0, 330, 280, 2, "#ffe08a88"))


frames = sheet("lobby/FreeTable/FreeTablePlist")
for level, (key, name, tone, tile_names, card_names) in enumerate(LEVELS, 1):
    title = word(name, 52, "gold", spacing=2)
    tag = box(200, 46, TONES[tone].edge + "d8", 23, "#ffe08a88", 1.5)
    frames.update({
        f"anniudi_{level}": table_card(level, tone, tiles(tile_names, 100)),
        f"jibei_{key}": title,
        f"difenbiaozhi_{level}": tag,
        f"douzi_{level}": disc(tone, 48, icon("bean")),
        f"ddz_ykbg{level}": table_card(level, tone, cards(card_names, 112)).over(title.at(140, 56)),
        f"ddz_dftag{level}": tag.over(text("底分", 44, 23, 22, "cream")),
        f"ddz_ddtag{level}": icon("beans", 44),
    })
