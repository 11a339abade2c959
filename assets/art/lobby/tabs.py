"""The tabs of the leaderboard and of the help."""

from kit import *

frames = sheet("lobby/rank/RankPlist")
frames.update(yeqiandi_xuanzhong=button("gold", 190, 56, r=14), yeqiandi_weixuan=button("paper", 190, 56, r=14))
frames.words(28, "onGold", yeqianwenzi_1="麻 将", yeqianwenzi_2="捕 鱼", yeqianwenzi_3="斗地主")
frames.words(28, "brown", yeqianwenzi_1weixuan="麻 将", yeqianwenzi_2weixuan="捕 鱼", yeqianwenzi_3weixuan="斗地主")
frames.words(24, "onGold", rank_seljdzb="金豆总榜", rank_selmrzj="每日赚金", yeqianbiaoti_3="胜局榜")
frames.words(24, "brown", rank_jdzb="金豆总榜", rank_mrzj="每日赚金", yeqianbiaoti_3weixuan="胜局榜")

frames = sheet("lobby/Help/HelpPlist")
frames.words(28, "onGold", yeqianwenzi_xuezhan1="四川血战", ddz_jdddz_1="经典斗地主")
frames.words(28, "brown", yeqianwenzi_xuezhan2="四川血战", ddz_jdddz_2="经典斗地主")
for name, label in dict(mingcijieshi="名词解释", fanshujieshao="番数介绍", hupaileixing="胡牌类型").items():
    frames[f"anniu_{name}1"] = button("gold", 200, 58, r=14).holding(word(label, 24, "onGold"), dy=-3)
    frames[f"anniu_{name}2"] = button("paper", 200, 58, r=14).holding(word(label, 24, "brown"), dy=-3)
