"""The fonts, and the sheets that the client preloads: those must exist whatever is in them."""

from kit import *

for name, file in FONT_FILES.items():
    typeface(file, FACES[name])

for name in """
    common/common/CommonPlist common/headicons/HeadIconPlist common/prop/common_prop
    lobby/MainLobby/MainLobbyPlist lobby/gameLobby/GameLobbyPlist lobby/BattleRecord/BattleRecordPlist
    lobby/Binding/BindingPlist lobby/createroom/CreateRoomPlist lobby/Help/HelpPlist lobby/join/JoinRoomPlist
    lobby/Message/MessagePlist lobby/Myhead/MyheadPlist lobby/Recharge/RechargePlist lobby/Setting/SettingPlist
    lobby/Shop/ShopPlist lobby/Signed/SignedPlist lobby/Suggestion/SuggestionPlist lobby/Activity/ActivityPlist
    lobby/ddz/hall/DDZHallPlist lobby/fish/common/FishLobbyCommonPlist lobby/fish/game/FishGamePlist
    lobby/fish/general/FishGeneralPlist game/mj/touxiang/touxiangeffect game/mj/MJPicPlist game/mj/MJTablePlist
    game/land/PokerPlist game/land/LandPlist
""".split():
    sheet(name)

picture("common/null.png", canvas(8, 8))
