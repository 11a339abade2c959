#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/global.h"

namespace parlour {

namespace pb {
class CmdSBattleRecord_3_19;
class DboGpMJUserInfo_3_650;
}  // namespace pb

// A player's card: who they are, and their statistics and best hand in each game.
struct PlayerProfile {
  struct User {
    std::uint32_t dwUserID = 0;
    std::string szNickName;
    std::string szHeadURL;
    int iSex = 0;
    std::string szPhoneNumber;
  };

  struct Weave {
    int cbWeaveKind = 0;
    int cbCenterCard = 0;
    int cbPublicCard = 0;  // 0: concealed
    std::vector<int> cbEatCards;
  };

  struct Hand {
    std::vector<Weave> stWeave;
    std::vector<int> iCardIData;
    std::vector<int> iHuCard;
    std::optional<std::uint32_t> dwChiHuRight;
    std::optional<int> cbPram1, cbPram2;  // the wild tiles
  };

  struct Record {
    GameKindID wKindID = GameKindID::MAIN;
    std::uint32_t uWin = 0, uLose = 0, uDraw = 0, uFlee = 0;
    std::uint32_t uMaxComboWin = 0, uComboWin = 0, uMaxComboWinStamp = 0;
    std::uint32_t uMatchFirst = 0, uMatchSecond = 0, uMatchThird = 0;
    std::uint32_t uMaxFan = 0, uMatchTotal = 0;
    Hand stUserCard;
  };

  static PlayerProfile from(const pb::DboGpMJUserInfo_3_650& reply);
  // A game server names no price for a new name.
  static PlayerProfile from(const pb::CmdSBattleRecord_3_19& reply);

  User UserInfo;
  std::int64_t iChangeNameCost = 0;
  int iLeavel = 0;  // in the season pass
  std::int64_t StartTime = 0, EndTime = 0;
  std::vector<Record> recordArray;
};

}  // namespace parlour
