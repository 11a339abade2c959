"""The names of the game variants, as their tabs show them when chosen and when not."""

from kit import *

frames = sheet("lobby/createroom/CreateRoomPlist")

for name, label in dict(xuezhan="四川血战", xueliu="四川血流", jiangxi="江西麻将").items():
    frames[f"yeqianwenzi_{name}"] = word(label, 28, "onGold")
    frames[f"yeqianwenzi_{name}2"] = word(label, 28, "brown")

for name, label in dict(jd="经典斗地主", hl="欢乐斗地主", lz="癞子斗地主").items():
    frames[f"ddz_{name}ddz_1"] = word(label, 28, "onGold")
    frames[f"ddz_{name}ddz_2"] = word(label, 28, "brown")
