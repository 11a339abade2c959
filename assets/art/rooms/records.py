"""The tabs, filters and verdicts of the battle records."""
from kit import *

frames = sheet("lobby/BattleRecord/BattleRecordPlist")

for mahjong, land, label in [("friend", "hyc", "好友房"), ("free", "zyz", "自由场"), ("match", "bsc", "比赛场")]:
    for state, look in ((1, "onGold"), (2, "brown")):
        frames[f"title_{mahjong}{state}"] = frames[f"ddz_{land}_{state}"] = word(label, 28, look)


def chip(label, tone=None):
    return button(tone or "paper", 168, 56).holding(word(label, 23, "on" + tone.title() if tone else "brown"), dy=-3)


for name, label in dict(All="全 部", JX="江西麻将", XZ="血战到底", XL="血流成河").items():
    frames.update({f"Button_{name}": chip(label), f"ButtonSel_{name}": chip(label, "jade")})
for name, label in dict(qb="全 部", jdddz="经典斗地主", hlddz="欢乐斗地主").items():
    frames.update({f"ddz_{name}_2": chip(label), f"ddz_{name}_1": chip(label, "blue")})

frames.words(40, "grand", word_shengli="胜利", word_jinji="晋级")
frames.words(40, "blue", word_shibai="失败")
frames.words(40, "jade", word_pingju="平局")
frames.words(40, "silver", word_taotai="淘汰")
