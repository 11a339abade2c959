"""The shop's cards, tab labels and fonts."""
from kit import *


def goods_card(tone):
    """A name on a coloured head, above a pool of light for the goods."""
    body = rect(4, 3, 228, 238, "#fffdf6", 16)
    return canvas(236, 248, shadow(body, dy=3, radius=2, color="#5a300050"),
                  clip(body, rect(4, 3, 228, 238, linear("#fffdf6", "#fbe9bd")),
                       rays(230, "#ffd36a").at(118, 110, opacity=0.55),
                       path("M0 0H236V52Q118 66 0 52Z", tone, "#f3c45c", 3), gloss(4, 3, 228, 22, 0, 0.16)),
                  rect(4, 3, 228, 238, None, 16, "#d2a95c", 2))


def label(name, look):
    """All tab labels are of one size, as a tab keeps its label's."""
    return canvas(130, 42, word(name, 25, look).at(65, 21))


frames = sheet("lobby/Shop/ShopPlist")
frames["card"] = goods_card("lacquer")
for number, name in enumerate(["生活用品", "时尚数码", "影音会员", "话费", "房卡", "金豆"], 1):
    frames[f"yeqianwenzi_{number}"] = label(name, "onJade")
    frames[f"yeqianwenzi_weixuan{number}"] = label(name, "brown")
frames.words(26, "brown", zuobianyeqian_duihuan="兑换", zuobianyeqian_cansaiquan="参赛券", zuobianyeqian_chongzhi="充值")
frames["wheel_shade"] = canvas(258, 286, rect(0, 0, 258, 286, linear((0, "#ecd9acee"), (0.38, "#ecd9ac00"),
                                                                     (0.62, "#ecd9ac00"), (1, "#ecd9acee")), 12))

bitmap_font("lobby/Shop/amount.fnt", "0123456789-", 28, "gold", drawn_as={"f": "张房卡", "c": "张参赛券"})
bitmap_font("lobby/Shop/price.fnt", "0123456789.-+e", 28, "onGold", drawn_as={"y": "¥"})
