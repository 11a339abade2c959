"""The pictures of the activity centre, which the stand-in serves as a real server's operators would."""

from kit import *

WIDTH, HEIGHT = 780, 480

POSTERS = {
    "wheel": ("幸运转盘", "天天免费抽 万豆等你拿", "去抽奖", "wheel", night()),
    "battle": ("对局有礼", "玩得越多 房卡越多", "去领奖", "trophy", felt("jade")),
    "recharge": ("首充豪礼", "只需一元 超值到手", "去看看", "chestOpen", lacquer()),
    "signin": ("每日签到", "连签七天 好礼不断", "去签到", "calendar", dusk()),
    "binding": ("绑定手机", "账号更安全 还有好礼拿", "去绑定", "phone", felt("blue")),
}

for name, (title, slogan, action, emblem, backdrop) in POSTERS.items():
    poster = canvas(
        WIDTH,
        HEIGHT,
        backdrop.at(WIDTH / 2, HEIGHT / 2, scale=HEIGHT / backdrop.h),
        rays(560).at(580, 240, opacity=0.6),
        shadow(icon(emblem, 270).at(580, 235)),
        heap("bean", 4, 130).at(690, 385),
        sparkle(46).at(455, 110),
        word(title, 84, "grand").at(215, 160),
        word(slogan, 30, "cream").at(215, 262),
    )
    picture(f"standin/{name}.jpg", poster)
    picture(f"standin/{name}_go.png", button("gold", 220, 76, action))
    picture(f"standin/{name}_tab.png", word(title, 28, "brown"))
    picture(f"standin/{name}_tab_hot.png", word(title, 28, "onGold"))
