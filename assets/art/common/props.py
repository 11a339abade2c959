"""The icons of the props in the backpack."""

from kit import *


def skill(tone, name):
    return disc(tone, 100).holding(icon(name), 68, -1)


counter = canvas(100, 100, icon("cards").at(48, 42, 88),
                 shadow(rect(14, 62, 72, 30, "jade", 8, "gold", 2.5), dy=2, radius=1),
                 text("记牌", 50, 76, 21, "white"))
doubler = canvas(100, 100, shadow(star(50, 49, 46, "red", "gold", 3, points=12, inner=0.8), dy=2, radius=1),
                 word("超级\n加倍", 25, "gold", "sans").at(50, 48))

sheet("common/prop/common_prop").update(
    daoju_1=counter, daoju_2=doubler,
    daoju_3=skill("jade", "target"), daoju_4=skill("red", "fire"), daoju_5=skill("blue", "snow"),
    daoju_6=skill("purple", "lamp"),
    daoju_8=chest("wood", trim="bronze"), daoju_9=chest("ice", trim="silver"), daoju_10=chest("orange"),
    daoju_11=chest("jade"), daoju_12=chest("purple").over(sparkle().at(82, 22, 32), sparkle().at(14, 40, 20)),
)
