"""The name of the game, and the buttons of the login screens."""

from kit import *

frames = sheet("login/LoginPlist")


def logo(motto):
    cards = [playing_card("A", "spade", 150).at(222, 122, rotate=-27), playing_card("K", "heart", 150).at(290, 96, rotate=-12)]
    tiles = [tile("1s", 128).at(508, 126, rotate=27), tile("发", 134).at(444, 100, rotate=13)]
    clouds = [cloud(170).at(96, 286), cloud(170).at(624, 286, flip=True)]
    return canvas(720, 380, shadow(cards, tiles, tile("中", 146).at(366, 84)), clouds,
                  ribbon(motto, "red", 420, 74).at(360, 322), word("青禾棋牌", 142, "grand", spacing=-2).at(360, 212))


def login_button(tone, label, emblem):
    return button(tone, 280, 88).over(emblem.at(62, 40), word(label, 33, "on" + tone.title()).at(166, 40))


frames.update(
    Logo=logo("以牌会友 · 其乐融融"),
    Logo_jiangxi=logo("地道江西麻将"),
    Btn_quick=button("gold", 340, 100).holding(word("进入游戏", 42, "onGold", spacing=5), dy=-4),
    Btn_wechat=login_button("jade", "微信登录", icon("messages", 56)),
    Btn_mobile=login_button("blue", "手机登录", icon("phone", 56)),
    Btn_guest=login_button("gold", "游客登录", icon("user", 56)),
    Btn_code=button("jade", 160, 62, "获取验证码", r=14),
    Btn_code_waiting=button("grey", 160, 62, r=14),
)
