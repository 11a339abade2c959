#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/routes/Common.h"
#include "engine/Json.h"
#include "engine/Owner.h"

namespace parlour {

namespace pb {
class SUBGPOPENAUTHORITYRESULT_3_605;
class SUBGPUSERZHANLINGRESULT_3_603;
class SUBGPWARORDERREWARDRRSULT_3_607;
class SUBWarOrderExchangeCon_3_615;
class SUBWarOrderRankInfoResp_3_613;
class SUBWarOrderRechargeCon_3_619;
class SUBWarorderTimeInfo_3_610;
}  // namespace pb

// A reward track, and the permit that opens it. The higher permit opens both tracks.
enum class Authority { None = 0, Common = 1, Advance = 2 };

enum class Season { Current = 0, Last = 1 };

// A row of the level table. Types and amounts are paired by position; "c" is the common track and "s" the advanced.
struct SeasonLevel {
  int level = 0;
  std::int64_t needExp = 0;
  std::vector<std::int64_t> cCurrencyType, cCurrencyNum, cPropType, cPropNum;
  std::vector<std::int64_t> sCurrencyType, sCurrencyNum, sPropType, sPropNum;
  std::uint32_t levelRewardNum = 0;  // the level's mask in status word (level div 32)
  std::string levelName;
};

struct SeasonTimeInfo {
  std::int64_t StartTime = 0, EndTime = 0, NextStartTime = 0;
  int CSeason = 0, CSeasonNameID = 0;
  bool IsOffMatch = false;
};

// Where the player stands on the ladder.
struct WarfareInfo {
  int iLeavel = 0;
  std::int64_t lExp = 0, lAccExp = 0, lConExp = 0;
  int wSeason = 0;
  Authority wAuthority = Authority::None;
  std::uint32_t dwDayExpLimit = 0;
  std::vector<std::uint32_t> ulCommonRewardStatus, ulAdvanceRewardStatus;  // a set bit: not claimed yet
  std::uint32_t dwDayLimitExp = 0, dwNeedExp = 0;
};

// Experience for money.
struct ExpPack {
  int RechargeID = 0;
  std::string Name;
  int KindID = 0;
  double Money = 0;
  std::int64_t ParValue = 0, ParValueAdd = 0;
  int Sort = 0;
};

// A currency, or else a prop, for experience.
struct ExpExchangeOffer {
  int ExchangeID = 0;
  int CurrencyType = 0;
  std::int64_t CurrencyNum = 0;
  int PropType = 0;
  std::int64_t PropNum = 0, NeedEXP = 0;
};

struct ExpExchangeInfo {
  int LevelLimit = 0;
  std::vector<ExpExchangeOffer> offers;
};

struct ExpExchangeResult {
  bool IsSuccess = false;
  std::string ErrorMessage;
  int CurrencyType = 0;
  std::int64_t CurrencyNum = 0;
  int PropType = 0;
  std::int64_t PropNum = 0, UseEXP = 0, LeftEXP = 0;
};

struct SeasonRanking {
  struct Row {
    std::uint32_t UserID = 0;
    int RankID = 0;
    std::string UserName, UserHead;
    int Level = 0;
    std::int64_t EXP = 0;
  };

  Season IsLast = Season::Current;
  int SelfRank = 0;  // 0: unranked
  std::int64_t SelfExp = 0;
  int SelfLevel = 0;
  bool hasNext = false;
  std::vector<Row> rows;
};

// The season pass: its level table and settings, which ship with the client, the season's times, the player's place
// on the ladder, the experience shop and exchange, and the rankings of this season and the last.
class WarfareData : public Owner {
 public:
  WarfareData();
  // The season's times and the two lists of offers are not the player's, and stay.
  void reset();

  std::optional<std::string> getConfigValue(std::string_view name) const;
  // Nothing for a level without a row, or for no track.
  std::optional<ObtainRewardData> getRewardData(Authority track, int level) const;
  std::optional<std::string> getLevelName(int level = 1) const;
  double getExpPercent() const;
  bool isOpening() const { return seasonTimeInfo && !seasonTimeInfo->IsOffMatch; }

  // Asks nothing while the season is closed.
  void reqWarfareInfo();
  void reqUpdateAuthority(Authority track);
  void reqWarfareReward(int level, Authority track);

  // These two announce the offers at once when they are held already.
  void reqExpShopInfo();
  void reqExpExchangeInfo();
  void reqExpExchange(int exchangeId);

  // Pages hold ten rows and count from 1. False, with nothing sent, while nobody is logged in.
  bool reqRankInfo(Season season, int page);
  // A reply is filed under the latest page that was asked for through these.
  void reqMoreRankInfo(Season season);
  void reqMoreCurRankInfo() { reqMoreRankInfo(Season::Current); }
  void reqMoreLastRankInfo() { reqMoreRankInfo(Season::Last); }
  const SeasonRanking& rankInfo(Season season) const { return season == Season::Current ? curRankInfo : lastRankInfo; }
  bool rankHasNextPage(Season season) const { return rankInfo(season).hasNext; }
  void clearRankInfo();

  const std::vector<SeasonLevel> param;  // row i is level i + 1
  std::optional<SeasonTimeInfo> seasonTimeInfo;
  std::optional<WarfareInfo> info;
  std::vector<ExpPack> expShopInfo;  // highest `Sort` first
  std::optional<ExpExchangeInfo> expExchangeInfo;
  SeasonRanking curRankInfo, lastRankInfo;
  Authority selectAuth = Authority::Common;  // the track that the season screens show

 private:
  void onGetSeasonTimeInfo(const pb::SUBWarorderTimeInfo_3_610& times);
  void onGetWarfareInfo(const pb::SUBGPUSERZHANLINGRESULT_3_603& state);
  void onUpdateAuthority(const pb::SUBGPOPENAUTHORITYRESULT_3_605& reply);
  void onGetWarfareReward(const pb::SUBGPWARORDERREWARDRRSULT_3_607& reply);
  void onGetExpShopInfo(const pb::SUBWarOrderRechargeCon_3_619& reply);
  void onGetExpExchangeInfo(const pb::SUBWarOrderExchangeCon_3_615& reply);
  void onGetRankInfo(const pb::SUBWarOrderRankInfoResp_3_613& reply);

  const SeasonLevel* rowOf(int level) const;
  int& rankPageNumber(Season season) { return season == Season::Current ? curRankPageNumber_ : lastRankPageNumber_; }

  Json config_;
  int curRankPageNumber_ = 0, lastRankPageNumber_ = 0;
};

}  // namespace parlour
