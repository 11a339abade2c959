"""The pictures that the backpack, the tasks, the sign-in and the mailbox ask for by name."""

from kit import *

sheet("common/Package/package")["item_selected"] = canvas(
    186, 186, glow(rect(8, 7, 170, 169, None, 15, "#ffc94d", 5), radius=2.5), rect(8, 7, 170, 169, None, 15, "#e8961e", 3))

sheet("common/commonDDZ/CommonDDZPlist").update(ddz_btnxiao1=button("orange", 150, 54, r=16),
                                                ddz_btnxiao2=button("blue", 150, 54, r=16))

tasks = sheet("lobby/Task/TaskPlist")
tasks.words(28, "brown", word_meirirenwu_1="每日任务", word_libaoduihuan_1="礼包兑换")
tasks.words(28, "onGold", word_meirirenwu_2="每日任务", word_libaoduihuan_2="礼包兑换")
for name, label in dict(ddz_mr="每日任务", ddz_mz="礼包兑换").items():
    tasks[f"{name}1"] = word(label, 30, "onGold", "kai")
    tasks[f"{name}2"] = word(label, 30, "brown", "kai")
tasks.update(ddz_qwc=word("去完成", 26, "onBlue"), ddz_ljl=word("领奖励", 26, "onOrange"),
             tubiaodi=disc("red", 84), tubiaodi_hui=disc("grey", 84),
             tubiao_2=icon("task", 56), tubiao_2hui=icon("task", 56).grey())

sheet("lobby/Signin/SigninPlist")["icon_signed"] = canvas(
    112, 88, ellipse(56, 44, 54, 32, radial((0.6, "#fffdf690"), "#fffdf600")), stamp("已签到").at(56, 44))


def letter(fill, stroke, envelope, *marks):
    return canvas(880, 104, card(880, 100, fill, stroke, 1.5, 12).at(440, 52), envelope.at(58, 50), marks)


mail = sheet("lobby/Message/MessagePlist")
mail.update(dilan_weidu=letter("#fffdf6", "#e0a84a", icon("mail", 72), red_dot(24).at(88, 26)),
            dilan_yidu=letter(linear("#554c44", "#453d37"), "#7a6c5c", icon("mail", 64).grey()),
            Word_shanchu=word("删 除", 22, "onBlue"), ddz_shanchu=word("删 除", 24, "onBlue", "kai"),
            ddz_lq=word("打 开", 24, "onOrange", "kai"))
mail.words(22, "onGold", Word_chakan="查 看", Word_lingqu="领 取")
