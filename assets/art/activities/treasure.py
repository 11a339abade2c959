"""The free treasure contest."""

from kit import *

frames = sheet("lobby/Activity/ActivityPlist")
frames.update(mfdb_showing=badge("进行中", "red", 28), mfdb_showun=badge("未开启", "jade", 28),
              mfdb_showend=badge("已结束", "grey", 28))
for place, tone in enumerate(["gold", "silver", "bronze"], 1):
    frames[f"mfdb_tag{place}"] = medal(str(place), tone, 62)

picture("lobby/Activity/mfdb_hoard.png", canvas(
    340, 300, rays(300).at(170, 150), halo(240).at(170, 150), shadow(chest("red", 200, "ingot").at(170, 140)),
    heap("bean", 4, 110).at(72, 226), heap("ingot", 3, 110).at(266, 226),
    sparkle(40).at(66, 70), sparkle(28).at(276, 92)))

# The screen adds how the points are counted.
data("lobby/Activity/duobaorule.txt", """\
ttx参与方式
每天分多场进行，无需报名。
场次进行期间，在自由场完成对局即可获得积分。

ttx排名与奖励
每场按积分从高到低排名，前20名获得榜单所示的奖励。积分不带入下一场。

ttx积分规则
""")
