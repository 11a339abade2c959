#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "client/global.h"
#include "client/model/zq.h"

namespace parlour {

// One game server of the login server's room list.
struct RoomEntry {
  GameKindID wKindID = GameKindID::MAIN;
  int wNodeID = 0;
  int wSortID = 0;
  int wServerID = 0;
  int wServerKind = 0;
  int wServerType = 0;  // a genre of `zq`
  int wServerLevel = 0;
  int wServerPort = 0;
  std::int64_t lCellScore = 0;
  int cbEnterMember = 0;
  std::int64_t lEnterScore = 0;
  std::int64_t lMaxEnterScore = 0;
  std::uint32_t dwServerRule = 0;
  std::uint32_t dwOnLineCount = 0;
  std::uint32_t dwAndroidCount = 0;
  std::uint32_t dwFullCount = 0;
  std::string szServerAddr;
  std::string szServerName;
  std::uint32_t dwSurportType = 0;
  int wTableCount = 0;

  // Free tables run on match servers too.
  bool isMatchServer() const { return wServerType == zq::GAME_GENRE_MATCH; }
};

// The prize of a rank. The four texts are comma lists, types and amounts paired by position.
struct MatchReward {
  int wRankID = 0;
  std::string dwRewardCurrencyType;
  std::string lRewardCurrencyNum;
  std::string dwRewardPropType;
  std::string lRewardPropNum;
};

// One match or free table of the login server's match list.
struct MatchEntry {
  static constexpr int kFeeInGold = 0;
  static constexpr int kFeeInTickets = 1;

  int wServerID = 0;
  std::uint32_t dwMatchID = 0;
  int cbMatchType = 0;
  std::string szMatchName;
  int cbFeeType = kFeeInGold;
  int cbDeductArea = 0;
  std::int64_t lSignupFee = 0;
  int cbSignupMode = 0;
  int cbJoinCondition = 0;
  int cbMemberOrder = 0;
  std::int64_t lExperience = 0;
  int cbRankingMode = 0;
  int wCountInnings = 0;
  std::int64_t lOnlineUserCount = 0;
  int cbFilterGradesMode = 0;
  int wRewardCount = 0;
  std::int64_t lMatchPlayRule = 0;
  int wSortID = 0;
  std::int64_t lMatchLimitRule = 0;
  std::int64_t lInitalBase = 0;
  int wMatchLimitID = 0;
  int wMatchLimitTime = 0;
  std::vector<MatchReward> MatchRewardInfo;

  bool isFreeTable() const { return cbFeeType == kFeeInGold && lSignupFee == 0; }
};

}  // namespace parlour
