"""The match hall, a match's details and waiting screen, and the verdicts between its rounds."""
from art.rooms.cards import cards, half_switch, poster, tiles
from kit import *

FOLDER = "lobby/matchView/"
frames = sheet(FOLDER + "MatchViewPlist")

frames.words(40, "gold", MJ_Match_Title="比赛场", word_xz="血战比赛场", word_xl="血流比赛场", word_jx="江西比赛场",
             word_detail="比赛详情")
frames.words(26, "onGold", Tab_Award1="比赛奖励", Tab_Rule1="比赛规则")
frames.words(26, "brown", Tab_Award2="比赛奖励", Tab_Rule2="比赛规则")
for number, side in enumerate(("Left", "Right"), 1):
    frames[f"yeqian_xuanzhong{number}"] = half_switch("gold", side)
    frames[f"yeqian_weixuan{number}"] = half_switch("#f3e2b8", side)
for number, (label, prize) in enumerate([("金豆赛", "beans"), ("福卡赛", "fortuneCard"), ("话费赛", "fragment")], 1):
    for state, tone, look in (("", "gold", "onGold"), ("no", "paper", "brown")):
        frames[f"tabbar_{state}{number}"] = button(tone, 262, 66, r=14).over(icon(prize).at(76, 30, 46),
                                                                             word(label, 28, look).at(152, 30))
for rank, metal in enumerate(("gold", "silver", "bronze"), 1):
    frames[f"Match_Top_{rank}"] = medal(rank, metal, 58)
frames.update(
    matchsign_blue=button("blue"),
    floor=canvas(64, 92, rect(0, 0, 64, 92, linear("#0a1028b0", "#0a1028f0")), rect(0, 0, 64, 2, "#ffe08a77"),
                 slice=(8, 0, 8, 0)),
    other_tables=canvas(720, 330, halo(330).at(360, 130, opacity=0.6), tiles("1s 中 9p", 130).at(320, 120),
                        icon("clock").at(450, 164, 120), word("等待其他桌子比赛结果", 48, "gold").at(360, 284)),
    season_card=poster("night", 396, 510, (198, 220), halo(340).at(198, 220, opacity=0.5)),
)


def tall_game(tone, title, line, person, hand):
    return poster(tone, 330, 510, (165, 290), figure(person, 340, "wave").at(165, 320), hand.at(165, 446),
                  word(title, 54, "gold").at(165, 64), word(line, 22, "on" + tone.title()).at(165, 118))


def wide_game(tone, title, line, emblem):
    return poster(tone, 370, 254, (250, 170), emblem.at(240, 180), icon("trophy").at(76, 184, 92),
                  word(title, 46, "gold").at(185, 54), word(line, 20, "on" + tone.title()).at(185, 100))


frames.update(
    game_xz=tall_game("red", "血战到底", "一家胡牌，三家再战", HOSTESS.but(tone="jade"), tiles("7m 8m 9m", 104)),
    game_xl=wide_game("purple", "血流成河", "胡了还能胡", tiles("3p 4p 5p", 96)),
    game_jx=wide_game("jade", "江西麻将", "上下翻精，精彩不断", tiles("中 發 白", 96)),
    game_jd=tall_game("orange", "经典斗地主", "叫分抢地主，原汁原味", LANDLORD, cards("A A A A", 112)),
    game_hl=wide_game("blue", "欢乐斗地主", "抢地主，翻倍赢", cards("J Q K", 108)),
    game_soon=wide_game("slate", "敬请期待", "更多赛事筹备中", icon("lock", 104)),
)

picture(FOLDER + "Match_Wait_Bg.jpg", felt("night", 2000))
picture(FOLDER + "Match_End_Bg_Win.jpg", lacquer())
picture(FOLDER + "Match_End_Bg_Lose.jpg", landscape(("#161c26", "#3a4656", "#7c8898"), "#0c1118", "#c8d0da", seed=6))

DIGITS = "0123456789"
PLACE = {"d": "第", "m": "名"}
bitmap_font(FOLDER + "font/place.fnt", DIGITS + "-", 72, "grand", drawn_as=PLACE)
bitmap_font(FOLDER + "font/place_small.fnt", DIGITS + "-", 19, "brown", drawn_as=PLACE)
bitmap_font(FOLDER + "font/rank.fnt", "/-", 54, "gold",
            drawn_as=dict(zip("ABCDEFGHIJabcdefghij", DIGITS * 2)) | {"{": "第", "}": "名"})

RAY = 360 / 16  # From one ray to the next, so that a loop has no seam.
TURNING = {"rotation": [(0, 0), (2, RAY)]}

armature(FOLDER + "waiting.armature", [bone("light", rays(480)), bone("cup", icon("trophy", 250))],
         movement("wait", 2, loop=True, light=TURNING,
                  cup={"offset": [(0, [0, 0]), (1, [0, 14], "sineInOut"), (2, [0, 0], "sineInOut")]}))


def verdict(emblem, title, tone="red", look="grand"):
    return canvas(560, 300, emblem.at(280, 104), ribbon(None, tone, 560, 124).at(280, 236),
                  word(title, 64, look).at(280, 222))


VERDICTS = {
    "jinji": verdict(shield("jade", 210, icon("arrowUp")), "成功晋级"),
    "yousheng": verdict(icon("medal", 200), "荣获优胜"),
    "shengli": verdict(icon("trophy", 210), "比赛胜利"),
    "taotai": verdict(shield("slate", 210).grey(), "遗憾出局", "slate", "silver"),
}


def showing(name, light, **keys):
    """The tracks of a movement in which only this verdict is seen."""
    tracks = {each: {"visible": [(0, each == name)]} for each in VERDICTS}
    return tracks | {name: tracks[name] | keys, "light": {"visible": [(0, bool(light))]} | light}


ENTRANCE = {"scale": [(0, 2.2), (0.4, 1, "backOut")], "opacity": [(0, 0), (0.2, 255)]}
armature(FOLDER + "verdict.armature",
         [bone("light", rays(560), 0, 20), *(bone(name, art, visible=False) for name, art in VERDICTS.items())],
         movement("taotai", 0.8, **showing("taotai", {}, offset=[(0, [0, 300]), (0.8, [0, 0], "bounceOut")])),
         *(each for name in ("jinji", "yousheng", "shengli") for each in (
             movement(f"chuxian_{name}", 0.6, **showing(name, {"scale": [(0.2, 0), (0.6, 1, "sineOut")]}, **ENTRANCE)),
             movement(f"xunhuan_{name}", 2, loop=True,
                      **showing(name, TURNING, scale=[(0, 1), (1, 1.03, "sineInOut"), (2, 1, "sineInOut")])))))
