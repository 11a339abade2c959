#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "client/global.h"
#include "engine/Json.h"
#include "engine/Owner.h"

namespace parlour {

namespace pb {
class DBOGPActUserStaJson_3_408;
class SUBGPACTIVITYBUTTONRESULT_3_405;
class SUBGPACTIVITYREWARDRESULT_3_404;
class SUBGPACTLIJSONResp_3_407;
}  // namespace pb

// The login server's own ids of the two activities that have screens of their own.
enum class ServerActivity { Battle = 1, Lottery = 2 };

// Something that the battle activity has once for each of its tabs.
template <class Tab>
struct BattleTabs {
  Tab JoinGift, RankGift;

  const Tab& operator[](BattleActivityType tab) const {
    return tab == BattleActivityType::JoinGift ? JoinGift : RankGift;
  }
};

// The i-th condition (games played, or first places) earns the i-th reward.
struct BattleTiers {
  std::vector<std::int64_t> condition, reward;
};

struct BattleParam : BattleTabs<BattleTiers> {
  std::int64_t startTime = 0, endTime = 0;
};

struct BattleProgress {
  std::int64_t progress = 0;
  std::vector<ActivityStatus> status;  // by tier
  bool hasRecivableItem = false;
};

using BattleStatus = BattleTabs<BattleProgress>;

// The wheel's prizes, slot by slot.
struct LotteryParam {
  std::int64_t startTime = 0, endTime = 0;
  std::vector<std::int64_t> propType, propQuantity;  // the types are currencies
};

// A task that earns spins.
struct LotteryTask {
  int TaskID = 0, TaskStatus = 0, TaskProgress = 0, TaskObject = 0;
};

struct LotteryStatus {
  int acquiredTime = 0, totalTime = 0;
  int lotteryPosition = 0;  // the slot under the pointer, from 1
  int leftTime = 0;
  std::vector<LotteryTask> taskList;
};

// The outcome of a claim or a spin. After a good spin, `content` is JSON with `ArrowPosition`.
struct ActivityReward {
  bool succeed = false;
  std::string content;
};

// The battle activity's status as fixed fields: the progress and the comma list of tier states of each tab.
struct FixedBattleStatus {
  int wCondition1Progress = 0;
  std::string Reward1Status;
  int wCondition2Progress = 0;
  std::string Reward2Status;
};

// The state of the activities: the activity centre's list, the battle activity and the lucky wheel, which buttons the
// lobby shows, and the first-recharge and newbie gifts.
class ActivityData : public Owner {
 public:
  ActivityData();
  void reset();
  // Stops listening to the servers.
  void destroy();

  void reqActivityShowList();
  void reqActivityParam();
  void reqBattleStatus();
  void reqLotteryStatus();
  // Tiers count from 1.
  void reqBattleReward(BattleActivityType tab, int tier);
  // One spin.
  void reqLotteryReward();
  // Asks nothing until the stage is known.
  void reqGetFirstRechargeInfo();
  void reqGetNewbieGiftInfo();

  // Empty until the server has sent them.
  const std::optional<BattleParam>& getBattleParam() const { return battleParam_; }
  const std::optional<LotteryParam>& getLotteryParam() const { return lotteryParam_; }
  const std::optional<BattleStatus>& getBattleStatus() const { return battleStatus_; }
  const std::optional<LotteryStatus>& getLotteryStatus() const { return lotteryStatus_; }

  void onGetActivityStatus(const FixedBattleStatus& status);
  // Whether a comma list of tier states has one that can be claimed.
  static bool hasRedPoint(std::string_view states);

  std::vector<Json> activityShowList;  // as received, highest `sort` first
  std::map<ActivityType, bool> buttonShow;
  std::map<int, bool> RedPointTab;  // by the server's activity id
  bool showRedPointBattle = false;
  bool showRedPointLottery = false;
  int stage = -1;  // of the first-recharge gift; -1 until it is known
  Json firstRechargeInfo, newbieGiftInfo;

 private:
  void onGetActivityJsonParam(const pb::SUBGPACTLIJSONResp_3_407& reply);
  void onGetActivityJsonStatus(const pb::DBOGPActUserStaJson_3_408& reply);
  void onGetReward(const pb::SUBGPACTIVITYREWARDRESULT_3_404& reply);
  template <class RedPoint>
  void onGetRedPoint(const RedPoint& notice);
  void onGetActivityButtonShow(const pb::SUBGPACTIVITYBUTTONRESULT_3_405& notice);

  std::optional<BattleParam> battleParam_;
  std::optional<LotteryParam> lotteryParam_;
  std::optional<BattleStatus> battleStatus_;
  std::optional<LotteryStatus> lotteryStatus_;
};

}  // namespace parlour
