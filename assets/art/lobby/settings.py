"""The switches of the settings, and the two ways of sharing."""

from kit import *


def switch(tone, on):
    knob, label = (104, 48) if on else (28, 86)
    return canvas(132, 56, rect(2, 4, 128, 48, tone if on else "#c4b08a", 24, None if on else "#9c8558"),
                  text("开" if on else "关", label, 28, 24, "white"), shadow(circle(knob, 28, 21, "ivory"), dy=2, radius=1.5))


frames = sheet("lobby/Setting/SettingPlist")
frames.update(anniu_kai=switch("jade", True), anniu_guan=switch("jade", False),
              ddz_kai=switch("blue", True), ddz_guan=switch("blue", False))
frames.words(28, "onRed", Text_Dismiss="解散房间")


def circle_of_friends():
    tones = ["red", "orange", "gold", "green", "blue", "purple"]
    people = [[circle(*polar(60, 60, 40, 60 * i), 17, tone, "#ffffff"), glyph("user", 24).at(*polar(60, 60, 40, 60 * i))]
              for i, tone in enumerate(tones)]
    return canvas(120, 120, circle(60, 60, 40, None, "#ffffffcc", 5), people, icon("heart", 34).at(60, 61))


frames = sheet("lobby/Share/SharePlist")
for skin, tone in dict(mj="jade", ddz="blue").items():
    frames[f"friends_{skin}"] = disc(tone, 170).holding(icon("messages", 108), dy=-2)
    frames[f"moments_{skin}"] = disc(tone, 170).holding(circle_of_friends(), 120, dy=-2)
