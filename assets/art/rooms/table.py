"""Room creation, and the chat and the vote at a table."""
from art.rooms.cards import half_switch
from kit import *

create = sheet("lobby/createroom/CreateRoomPlist")
create["Button_no"] = canvas(44, 44, well(34, 34, "#fffaec", "#c9a25c", 9).at(22, 22))
create["Button_yes"] = canvas(44, 44, rect(5, 5, 34, 34, "jade", 9, sw=1.5), line("M13 22l7 7l12 -14", "#ffffff", 4.5))

chat = sheet("common/chat/ChatViewPlist")
for side in ("Left", "Right"):
    chat[f"Type_Selected_{side}"] = half_switch("gold", side)
    chat[f"Type_Normal_{side}"] = half_switch("#f3e2b8", side)
chat.words(26, "onGold", Word_Expression_Sel="常用语", Word_CommonLanguage_Sel="表 情")
chat.words(26, "brown", Word_Expression_Normal="常用语", Word_CommonLanguage_Normal="表 情")


def ballot(label, tone, fill, stroke):
    """The card behind a voter's head and name."""
    return canvas(168, 222, card(168, 222, fill, stroke, 2.5).at(84, 111), rect(24, 166, 120, 36, tone, 18, sw=1.5),
                  word(label, 21, "on" + tone.title()).at(84, 184))


sheet("common/dismissView/DismissPlist").update(
    Dis_Wait=ballot("考虑中", "grey", "#fffdf6", "#dcc08a"),
    Dis_Agree=ballot("已同意", "jade", "#eefaf0", "#4fb98f"),
    Dis_Refuse=ballot("已拒绝", "red", "#fff0ea", "#e0705a"))
