#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "client/app/Game/mj/Records.h"

// The end of a hand as plain values, which the table and the result popups share.
namespace parlour::mj {

// One movement of a player's score.
struct FlowRecord {
  int cbFlowType = 0;
  std::uint32_t dwFlowDes = 0;
  std::uint32_t dwBeiShu = 0;  // the multiple
  std::int64_t lScore = 0;
  std::vector<int> cbProvider;  // by chair: 1 marks the other party
  std::vector<int> wLogType;
};
using ScoreFlow = std::vector<FlowRecord>;

// One of a chair's wins in a Sichuan hand.
struct Win {
  std::uint32_t chihuRightData = 0;  // the patterns
  TileValue chihuCardData = 0;
  int wProvideUser = 0;
  bool bIsMoreHu = false;
};

// A chair's counts over the whole room.
struct ActionCensus {
  int wZiMoCount = 0;
  int wJiePaoCount = 0;
  int wDianPaoCount = 0;
  int wAnGangCount = 0;
  int wMingGangCount = 0;
  int wChaJiaoCount = 0;  // Sichuan only
};

// What a Jiangxi score is made of.
struct ScoreBreakdown {
  std::int64_t lJingUpScore = 0;
  std::int64_t lJingDownScore = 0;
  std::int64_t wChiHuMuliet = 0;
  std::int64_t lChiHuScore = 0;
  std::int64_t lGangScore = 0;
};

struct ChairResult {
  Tiles cbCardData;
  Tiles wonTiles;  // they follow the hand; none where the server leaves them in it, or at a private blood-flow table
  Melds WeaveItemArray;
  std::int64_t lGameScore = 0;     // of this hand
  std::int64_t lUserTmpScore = 0;  // the total after it
  ScoreFlow flowRecord;
  ActionCensus paiJuActionCensus;

  // Sichuan only.
  std::vector<Win> ChiHuRight;
  int wProvideUser = 0;
  std::int64_t wHupaiFanShu = 0;
  bool bPlayerTing = false;
  bool bPlayerHuaZhu = false;
  bool bIsBigWiner = false;

  // Jiangxi only.
  ScoreBreakdown sTagUserGetInfo;
};

struct HandEnd {
  int bFinish = 0;                    // 0: the room has hands left
  bool showBigEnd = false;            // the settlement shows the final result of the room
  std::array<ChairResult, 4> chairs;  // those past the player count are empty

  // Jiangxi only.
  int wWinOrder = 0;  // the winner's chair
  int wProvideUser = 0;
  std::uint32_t dwChiHuRight = 0;  // 0: nobody has won
  TileValue cbChiHuCardData = 0;
  int cbPaLouUserDi = 0;
};

}  // namespace parlour::mj
