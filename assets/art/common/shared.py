"""The frames that many screens ask for by name."""

from kit import *

frames = sheet("common/common/CommonPlist")

for item, graded, plain in [("roomCard", "j", "Icon_Card"), ("ticket", "s", "Icon_Ticket_Signal"),
                            ("fragment", "h", "Icon_FunBean"), ("fortuneCard", "f", "Icon_Bean"),
                            ("starfish", "diamond", "Icon_Diamond"), ("bean", "gold", "Icon_Gold")]:
    frames[plain] = icon(item, 48)
    frames.update({f"{graded}{level}": heap(item, level, 110) for level in range(1, 6)})

for level, color in enumerate(("#f0604a", "#ffd060", "#5fd3a6"), 1):
    frames[f"Battery_{level}"] = canvas(44, 24, rect(1, 2, 37, 20, "#00000044", 4, "cream"),
                                        rect(39, 8, 4, 8, "cream", 1),
                                        [rect(5 + 10 * i, 6, 9, 12, color, 1) for i in range(level)])
    frames[f"Signal_{level}"] = canvas(32, 24, [rect(2 + 10 * i, 15 - 7 * i, 8, 8 + 7 * i,
                                                     color if i < level else "#ffffff44", 2)
                                                for i in range(3)])

frames.update(
    anniudi_1=button("gold", 180, 68),
    anniudi_2=button("jade", 180, 68),
    bg_anniudi_1=button("red"),
    bg_anniudi_2=button("gold"),
    button_yellow_1=button("gold", 136, 54),
    button_blue_1=button("blue", 136, 54),
    anniudi_weixuan=tab("paper"),
    anniudi_xuanzhong=tab("gold", pointer=True),
    Button_Green_Common_1=button("jade", 180, 60, r=12),
    Bg_Button_Angle=canvas(180, 60, path("M78 48L90 59L102 48Z", "#d2841a", "goldEdge"), button("gold", 180, 58, r=12)),
    Bg_Btn_Yellow_Square=button("paper", 180, 60, r=12),
    Bg_Black=box(90, 90, "#000000d4", 18),
    Bg_TextInput=well(96, 56, "#fffdf6", "#c9a25c", 12),
    dikuang_2=well(80, 74, "#fffaec", "#c9a25c"),
    tubiaodi=box(88, 88, radial("#fffdf6", "#f3d999", r=0.7), 14, "#d9a441"),
    Line_Green=canvas(160, 2, rect(0, 0, 160, 2, linear("#5fd3a600", "#5fd3a6", "#5fd3a600", angle=0))),
    Head=canvas(96, 96, circle(48, 48, 48, "silver", sw=0),
                clip(circle(48, 48, 48, "#000000"), glyph("user", 92, "#7d8ca0").at(48, 60))),
    Icon_Card_Signal=icon("roomCard", 36),
    Icon_Card_Signal_Gray=icon("roomCard", 36).grey(),
    Icon_Tips=red_dot(30),
    Replay_Pause=disc("jade", 84, glyph("pause")),
    Replay_Start=disc("gold", 84, glyph("play")),
    yilinqu=stamp("已领取", w=92, h=71),
    marquee_bg=canvas(520, 38, rect(1, 2, 518, 34, "#04201cb8", 17, "#ffe08a55", 1.2), icon("horn").at(17, 19, 26)),
    # The left half of the fly tip's strip; the right half is its mirror image.
    tishimenban=canvas(480, 64, clip(rect(0, 0, 480, 64, "#000000"), band(960, 64, "#0c1118", 0.88))),
    tishiinfo=icon("info", 36),
)

frames.words(28, "onGold", word_queding="确 定", Word_Confirm_White="确 定", Word_Go="前 往", Word_Rest="休息一下",
             Word_Return_yellow="返回大厅", Word_FniallyGrade="总成绩", Word_HuanDuiShou="换对手", Word_NewGame="再来一局",
             Word_StartGame="开始游戏", Word_lingjiangli="领奖励", word_queding_blue="确 定")
frames.words(28, "onJade", Word_Think="再想想", Word_againplay="再玩一会", Word_OpenStartGame="明牌开始",
             Word_quwancheng="去完成")
frames.words(28, "onRed", Word_Return="返回大厅")
frames.words(28, "onGrey", word_queding_gray="确 定")
frames.words(72, "grand", Word_Win="胜 利", Word_Game_Over="牌局结束")
frames.words(72, "silver", Word_Failed="失 败")
frames.words(72, "jade", Word_Equal="平 局")
for name, label in dict(qita="其他", buyu="捕鱼", doudizhu="斗地主", majiang="麻将").items():
    frames[f"Word_{name}_1"] = word(label, 28, "brown")
    frames[f"Word_{name}_2"] = word(label, 28, "onGold")

picture("common/icon.png", canvas(192, 192, rect(4, 4, 184, 184, "felt", 40, GILT, 6), icon("tiles").at(96, 96, 156)))
