"""The player's card and its editor."""

from kit import *

frames = sheet("lobby/Myhead/MyheadPlist")

for personal, match, label in [("jx", "jxmj", "江西麻将"), ("xz", "xzmj", "血战到底"), ("xl", "xlch", "血流成河")]:
    for state, tone, look in [(1, "gold", "onGold"), (2, "paper", "brown")]:
        frames[f"tx_p1{personal}{state}"] = button(tone, 176, 54, r=14).holding(word(label, 24, look), dy=-3)
        frames[f"tx_{match}_{state}"] = button(tone, 156, 54, r=14).holding(word(label, 24, look), dy=-3)

frames.update(yeqiandi_xuanzhong=button("gold", 236, 56, r=14), yeqiandi_weixuan=button("paper", 236, 56, r=14))
for name, label in dict(hl="欢乐斗地主", jd="经典斗地主", lz="癞子斗地主").items():
    frames[f"ddz_top_{name}1"] = word(label, 24, "onGold")
    frames[f"ddz_top_{name}2"] = word(label, 24, "brown")


def sex_sign(tone, x, y, strokes):
    return canvas(44, 44, circle(22, 22, 20, tone, sw=2), circle(x, y, 7, None, stroke="#ffffff", sw=3),
                  line(strokes, "#ffffff", 3))


def tick_box(*mark):
    return canvas(40, 40, circle(20, 20, 17, "#fffdf6", stroke="#c9a25c", sw=3), *mark)


frames.update(
    xingbie_1=sex_sign("pink", 22, 17, "M22 24V35M17 30H27"),
    xingbie_2=sex_sign("blue", 19, 25, "M24 20L31 13M24 13H31V20"),
    kogjian_weixuan=tick_box(),
    kogjian_xuanzhong=tick_box(circle(20, 20, 18, "jade", sw=2), glyph("check").at(20, 20, 26)),
    # As large as a standing tile's face, with the flag in the corner where a meld's small copy has room for it.
    Image_Jing=canvas(90, 110, path("M3 48L61 106H12Q3 106 3 97Z", "red", sw=0), line("M3 48L61 106", "gold", 2),
                      text("精", 20, 89, 27, "#fff3d0")),
)
