/*
 * Lists the sprite sheets for each game kind, loads such a list in the background, and gives
 * updated files precedence over packaged ones. The lists are put together from shared groups and
 * passed by base path to the loader, which counts finished sheets down to its callback.
 */
#include "client/app/help/Sheets.h"

#include <initializer_list>
#include <memory>

#include "client/services.h"
#include "engine/Log.h"
#include "engine/Stage.h"

namespace parlour {
namespace {

using Sheets = std::vector<std::string>;

// Keeps the order of the lists and does not drop duplicates, so a sheet named in two groups would
// be requested twice.
Sheets joined(std::initializer_list<Sheets> lists) {
  Sheets all;
  for (const Sheets& list : lists) all.insert(all.end(), list.begin(), list.end());
  return all;
}

Sheets mainSheets() {
  return {"res/common/common/CommonPlist",      "res/common/headicons/HeadIconPlist",
          "res/common/prop/common_prop",        "res/lobby/MainLobby/MainLobbyPlist",
          "res/lobby/gameLobby/GameLobbyPlist", "res/game/mj/touxiang/touxiangeffect"};
}

Sheets popupSheets() {
  return {"res/lobby/BattleRecord/BattleRecordPlist",
          "res/lobby/Binding/BindingPlist",
          "res/lobby/createroom/CreateRoomPlist",
          "res/lobby/Help/HelpPlist",
          "res/lobby/join/JoinRoomPlist",
          "res/lobby/Message/MessagePlist",
          "res/lobby/Myhead/MyheadPlist",
          "res/lobby/Recharge/RechargePlist",
          "res/lobby/Setting/SettingPlist",
          "res/lobby/Shop/ShopPlist",
          "res/lobby/Signed/SignedPlist",
          "res/lobby/Suggestion/SuggestionPlist",
          "res/lobby/Activity/ActivityPlist"};
}

}  // namespace

std::string updatePath() { return GHost->device.getWritablePath() + "MIRTGame"; }

// The resulting search order is "MIRTGame/res/game", "MIRTGame/res", "MIRTGame", so a file in the
// deepest folder wins over one of the same name higher up.
void preferUpdatedResources() {
  // Each goes in front of the one before.
  for (const char* folder : {"", "/res", "/res/game"}) stage().resources().addSearchPath(updatePath() + folder);
}

Sheets sheetsOf(GameKindID kind) {
  switch (kind) {
    case GameKindID::MAIN: return mainSheets();
    case GameKindID::MJ:
      return joined({mainSheets(), popupSheets(), {"res/game/mj/MJPicPlist", "res/game/mj/MJTablePlist"}});
    case GameKindID::DDZ:
      // Takes just the common sheet from the main group, not the whole group as MJ does.
      return joined({{"res/common/common/CommonPlist", "res/lobby/ddz/hall/DDZHallPlist"},
                     popupSheets(),
                     {"res/game/land/PokerPlist", "res/game/land/LandPlist"}});
    case GameKindID::FISH:
      return {"res/lobby/fish/common/FishLobbyCommonPlist", "res/lobby/fish/game/FishGamePlist",
              "res/lobby/fish/general/FishGeneralPlist"};
    default: return {};
  }
}

void preloadSheets(const Sheets& sheets, const Owner* owner, std::function<void()> done) {
  // Shared by the callbacks, which can outlive this call. It starts at the full number, so a load
  // that finishes early cannot bring it to zero while others have yet to be requested.
  const auto left = std::make_shared<std::size_t>(sheets.size());
  for (const std::string& sheet : sheets) {
    stage().resources().loadSheetAsync(sheet, owner, [=] {
      logDebug("[MAIN] {} loaded", sheet);
      // The count is a plain number without a lock, so the callbacks must arrive on one thread.
      // With three sheets it goes 2, 1, 0, and the last runs `done`.
      if (--*left == 0 && done) done();
    });
  }
}

}  // namespace parlour
