"""The season screens. The badges and titles of the tiers are in rooms/season.py."""
from art.shop.shop import goods_card
from kit import *

frames = sheet("lobby/warfare/SeasonPlist")


def track_label(name, look, locked):
    return canvas(160, 48, locked and icon("lock").at(22, 23, 36), word(name, 28, look).at(96 if locked else 80, 24))


def unlock_tip(emblem, sentence):
    lettering = word(sentence, 25, "cream")
    return canvas(lettering.w + 60, 56, icon(emblem).at(26, 28, 50), lettering.at(60 + lettering.w / 2, 28))


def claim_bar(tone):
    return canvas(60, 31, path("M1 30V12Q1 1 12 1H48Q59 1 59 12V30Z", tone, sw=1), slice=(14, 13, 14, 4))


picture("lobby/warfare/banner.png", canvas(
    1306, 136,
    clip(rect(2, 2, 1302, 130, "#000", 18), rect(0, 0, 1306, 136, linear("#1c2c66", "#5a2a86", "#1c2c66", angle=0)),
                    waves(1306, 136), rays(420).at(456, 56, opacity=0.55)),
    rect(2, 2, 1302, 130, None, 18, GILT, 3)))



def exp_badge():
    return canvas(104, 104, star(52, 53, 47, "blue", points=6, inner=0.8, sw=2.5),
                  star(52, 53, 38, None, "#ffe08a", 2, points=6, inner=0.8), word("经验", 25, "onBlue").at(52, 53))


# How many badges lie in each row of a pack's heap, from the bottom up: a larger pack shows a larger heap.
HEAP_ROWS = {1: [1], 2: [2], 3: [2, 1], 4: [3, 1], 5: [3, 2], 6: [3, 2, 1], 7: [4, 2, 1], 8: [4, 3, 1]}


def exp_heap(count, w=150, h=104):
    rows = HEAP_ROWS[count]
    size = min(104, h / (1 + 0.62 * (len(rows) - 1)), w / (1 + 0.78 * (max(rows) - 1)))
    badges = []
    for level, across in reversed(list(enumerate(rows))):  # the upper rows lie behind
        y = h - size / 2 - level * 0.62 * size
        for place in range(across):
            badges.append(exp_badge().at(w / 2 + (place - (across - 1) / 2) * 0.78 * size, y, size=size))
    glow = halo(min(w, h) * (0.7 + 0.04 * count), "#9fd4ff").at(w / 2, h / 2)
    sparkles = [sparkle(14 + 2 * count).at(*spot) for spot in [(w - 14, 16), (14, 24)][:1 + (count >= 4)]]
    return canvas(w, h, glow, *badges, *sparkles)


frames.update(
    card=goods_card("night"),
    icon_exp=canvas(104, 104, halo(104, "#9fd4ff").at(52, 52), exp_badge().at(52, 52), sparkle(26).at(84, 22)),
    **{f"icon_exp_{count}": exp_heap(count) for count in HEAP_ROWS},
    icon_yuan=canvas(48, 48, circle(24, 24, 20, "red"), text("¥", 24, 23, 28, "#fff3d0")),
    icon_item_di=canvas(80, 90, rect(4, 4, 72, 82, linear("#fffaea", "#f6e2b0"), 12, "#d2a95c", 1.5),
                        path("M5 35V16Q5 5 16 5H64Q75 5 75 16V35Z", "#e9d2a0"), slice=(20, 38, 20, 20)),
    icon_item_circel=canvas(94, 94, circle(47, 47, 44, radial("#ffffff", "#f3d999"), "#d2a95c", 2)),
    icon_green_di=claim_bar("jade"),
    icon_gray_di=claim_bar("grey"),
    word_klq=word("可领取", 20, "onJade"),
    word_ylq=word("已领取", 20, "onGrey"),
    word_unlock_tip_1=unlock_tip("key", "精英战令：每升一级，都有金豆、参赛券或宝箱"),
    word_unlock_tip_2=unlock_tip("crown", "进阶战令：同时解锁精英版，每级奖励拿双份"))

for key, name in [("jyb", "精英版"), ("jjb", "进阶版")]:
    for state, look in [("selected", "onGold"), ("default", "brown")]:
        frames[f"word_{key}_{state}"] = track_label(name, look, False)
        frames[f"word_{key}_{state}_locked"] = track_label(name, look, True)

for number, name in enumerate(["战令介绍", "获取经验", "段位一览", "常见问题"], 1):
    frames[f"icon_guild_tab_{number}"] = button("paper", 206, 60, r=14).over(word(name, 25, "brown").at(103, 27))
    frames[f"icon_guild_tab_sel_{number}"] = button("blue", 206, 60, r=14).over(word(name, 25, "onBlue").at(103, 27))

# The older screen.
frames.update(icon_diban_1=card(80, 80, linear("#3c5fa8", "#22386e"), "#8fb2ea"),
              icon_diban_2=card(80, 80, linear("#ffe08a", "#e8961e"), "#fff3d0"),
              bg_warfare_diban_1=card(80, 80, "#f2f8ff", "#8fb2ea"),
              bg_warfare_diban_2=card(80, 80, "#fff3d6", "#e8b04e"))
for key, name in [("jingyingban", "精英版"), ("jinjieban", "进阶版")]:
    frames[f"word_{key}_1"] = word(name, 26, "onBlue", vertical=True)
    frames[f"word_{key}_2"] = word(name, 26, "onGold", vertical=True)

bitmap_font("lobby/warfare/exp.fnt", "0123456789.-", 28, "gold", drawn_as={"w": "万", "y": "亿", "e": "经验"})
