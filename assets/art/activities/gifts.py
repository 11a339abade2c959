"""Gifts, offers and the activities with tiers: their stage, their lettering and their bitmap fonts."""

from kit import *

DIGITS = "0123456789"
NUMERALS = "一 二 三 四 五 六 七 八 九 十 十一 十二".split()


def stage(w=820, h=500):
    """Red silk in a gilt frame, lit from the middle."""
    silk = rect(14, 12, w - 28, h - 30, radial("#e8553c", "#a81e1a", "#7a1411", y=0.35, r=0.75), 26)
    clouds = [cloud(size, "#ffd98a22", "#ffd98a55").at(x, y, flip=x > w / 2)
              for x, y, size in ((110, h - 62, 230), (w - 110, h - 66, 210), (96, 120, 130), (w - 92, 140, 120))]
    return canvas(w, h, shadow(rect(6, 4, w - 12, h - 14, GILT, 32, "#7a4208", 1.5), dy=5, radius=3), silk,
                  clip(silk, waves(w, h, "#ffe08a", 0.08, 56), clouds),
                  rect(24, 22, w - 48, h - 50, None, 18, "#ffe08a66", 1.5))


picture("lobby/Activity/gift_stage.png", stage())

frames = sheet("lobby/Activity/ActivityPlist")
for number, (title, tip) in enumerate((("首充豪礼", "只需 1 元 豪礼带回家"), ("再充有礼", "只需 6 元 好礼再升级"),
                                       ("至尊大礼", "只需 18 元 至尊礼遇")), 1):
    frames[f"activity_first_recharge_title_{number}"] = ribbon(title, "red", 560, 118)
    frames[f"activity_first_recharge_tip_{number}"] = word(tip, 40, "gold")
for name, label in dict(join="参赛有礼", rank="夺冠有礼").items():
    frames[f"word_activity_battle_{name}_normal"] = word(label, 28, "brown")
    frames[f"word_activity_battle_{name}_selected"] = word(label, 28, "onGold")
frames.update(icon_battle_item_bg=card(800, 104, linear("#fffdf6", "#fbf0d4"), sw=1.5, r=12),
              yiwancheng=stamp("已完成", "#17866a", 92, 68))

sheet("lobby/LuckyBox/LuckyBoxPlist")["icon_luckybox_gold"] = heap("bean", 5, 132)

bitmap_font("lobby/Bankruptcy/amount.fnt", DIGITS, 60, "red", drawn_as={"j": "金豆"})
bitmap_font("lobby/Bankruptcy/count.fnt", "/", 26, "brown",
            drawn_as=dict(zip("ABCDEFGHIJabcdefghij", DIGITS * 2)), looks=dict.fromkeys("ABCDEFGHIJ", "rust"))
bitmap_font("lobby/LuckyBox/reward.fnt", DIGITS + ".", 64, "grand", drawn_as={"w": "万", "y": "亿"})


def packet(opened):
    """A red packet with a slip of paper in it; the flap of a closed one is sealed."""
    flap = (polygon([(10, 150), (96.5, 120), (183, 150)], "#7a1411") if opened else None)
    slip = rect(12, 4, 169, 226, linear("#fffdf6", "#ffeab8") if opened else linear("#ffe9c4", "#f5c98a"), 12, "#d9a441")
    pocket = path("M4 172Q96.5 212 189 172V278q0 16 -16 16H20q-16 0 -16 -16Z", "red", GILT, 2.5)
    seal = disc("gold", 40, "福").at(96.5, 198) if opened else disc("gold", 40, icon("lock")).at(96.5, 198)
    return canvas(193, 300, shadow(rect(4, 70, 185, 224, "lacquer", 16)), flap, slip, pocket, seal)


pushed = sheet("lobby/Activity/PushedPlist", prefix="")
pushed.update(jrzz_hbk=packet(True), jrzz_hbg=packet(False),
              xsyd_weidc=badge("未达成", "grey", 38), xsyd_weilq=badge("可领取", "red", 38),
              xsyd_end=badge("已领取", "jade", 38))
for number, numeral in enumerate(NUMERALS, 1):
    pushed[f"xsyd_cc{number}"] = word(f"第{numeral}重礼", 30, "gold")
    pushed[f"xsyd_num{number}"] = medal(str(number), "gold", 76)
