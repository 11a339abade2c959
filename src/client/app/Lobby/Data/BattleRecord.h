#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "client/global.h"
#include "client/routes/Common.h"
#include "client/routes/ReplayData.h"
#include "engine/Owner.h"

namespace parlour {

namespace pb {
class CMDGRGetUserScoreRecordListResp_7_13;
class UserNameAndURLResp_3_601;
class tagGameScoreRecord;
}  // namespace pb

struct ChairScore {
  std::uint32_t dwDrawID = 0;
  std::uint32_t dwUserID = 0;
  int wChairID = 0;
  std::int64_t lScore = 0;
  std::int64_t lTotalScore = 0;
  std::optional<PlayerName> name;  // only in a round, and only when the name cache held it
};

// A game in a private room or at a free table, or one round of a game.
struct GameRecord {
  std::uint32_t dwDrawID = 0;
  GameKindID wKindID = GameKindID::MAIN;
  int wServerID = 0;
  int wSubGameID = 0;
  std::uint32_t wParentID = 0;
  std::int64_t SystemTimeStart = 0, SystemTimeConclude = 0;
  BattleRecordType wServerType = BattleRecordType::Free;
  int wChairCount = 0;
  std::string szPersonalRoomID;
  int wTotalPlayCount = 0;
  std::vector<ChairScore> GameChairScore;
};

struct MatchRecord {
  static constexpr BattleRecordType wServerType = BattleRecordType::Match;

  std::uint32_t dwDrawID = 0;
  GameKindID wKindID = GameKindID::MAIN;
  std::int64_t SystemTimeStart = 0, SystemTimeConclude = 0;
  std::string szMatchName;
  int wcurRank = 0, wtotalRank = 0;
  int wTotalPlayCount = 0;
  std::int64_t lScore = 0;
  int wMatchType = 0;  // 0: timed
  int wFinalCount = 0;
  ObtainRewardData rewards;
};

using ScoreRecord = std::variant<GameRecord, MatchRecord>;

// The player's finished games and the rounds of one of them, both fetched ten at a time and one request at a time,
// and the names of the players in them. Pages count from 0 and accumulate until a reset.
class BattleRecord : public Owner {
 public:
  BattleRecord();
  void reset();
  void resetRecordData();
  void resetReplayData();

  // These two requests say whether they went out.
  bool reqBattleList(int page, BattleRecordType type);
  void reqMoreBattleRecord(BattleRecordType type) { reqBattleList(records_.page + 1, type); }
  bool recordsHasNextPage() const { return records_.hasNext; }

  bool reqReplayList(std::uint32_t drawId, int page, BattleRecordType type);
  void reqMoreBattleReplay(BattleRecordType type);
  bool replaysHasNextPage() const { return replays_.hasNext; }
  // The record of the list whose rounds are held, when it is still in the list.
  const ScoreRecord* replayParent() const;

  std::map<BattleRecordType, std::vector<ScoreRecord>> battleList;
  std::vector<ScoreRecord> replayList;
  std::map<std::uint32_t, PlayerName> playerinfoList;

 private:
  struct Paging {
    int page = 0;  // the last one asked for
    bool hasNext = true;
  };

  // Whether the request went out.
  bool request(std::uint32_t parentId, int page, BattleRecordType type);
  void onGetRecords(const pb::CMDGRGetUserScoreRecordListResp_7_13& reply);
  void takeGames(const pb::CMDGRGetUserScoreRecordListResp_7_13& reply);
  void takeRounds(const pb::CMDGRGetUserScoreRecordListResp_7_13& reply);
  GameRecord convert(const pb::tagGameScoreRecord& game, bool withNames);
  void onGetUserNameAndHead(const pb::UserNameAndURLResp_3_601& reply);

  Paging records_, replays_;
  std::optional<std::uint32_t> replayParentID_;
  std::set<std::uint32_t> playerinfoReqList_;
  std::optional<std::int64_t> reqLock_;  // when the unanswered request was sent
};

}  // namespace parlour
