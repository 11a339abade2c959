#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "client/routes/NetMessage.h"

namespace parlour {

// The rules of a table.
struct GameConfig {
  int wSubGameID = 0;
  int wPlayRule = 0;
  int wMaxFanRule = 0;
  int wPlayCountRule = 0;
  int wHadPlayCount = 0;
};

// An entry of the battle records' name cache.
struct PlayerName {
  std::string szUserName;
  std::string szHeadURL;
};

struct ReplayChair {
  int wChairId = 0;
  std::uint32_t dwUserId = 0;
  // Both are empty for a user whom the name cache does not hold.
  std::string szNickName;
  std::string szThirdPartyUrl;
};

// One recorded hand: who sat where, and the game messages to play back.
struct ReplayData {
  std::uint32_t dwDrawID = 0;
  int wtableID = 0;
  std::uint32_t dwstartTime = 0;
  std::uint32_t dwendTime = 0;
  int wServerType = 0;
  GameConfig sGameconfig;
  std::vector<ReplayChair> sChairList;  // the taken chairs only
  int wRecordCount = 0;
  std::vector<NamedMessage> pData;
};

}  // namespace parlour
