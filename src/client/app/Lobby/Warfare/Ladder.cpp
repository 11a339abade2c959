/*
 * Works out what a player may claim at each level and gives the season screens one way to the
 * shared season data. The functions keep no state: they read the standing and the level row passed
 * in, or the data held by GDataCenter. The reply to enterSeason's request is not handled here;
 * screens listen for the change and then read standing.
 */
#include "client/app/Lobby/Warfare/Ladder.h"

#include "client/app/Common/SeasonBreak.h"
#include "client/app/DataCenter.h"
#include "client/app/Lobby/Data/common.h"
#include "client/app/Lobby/LobbyUtils.h"
#include "client/packages/mvc/mvc.h"

namespace parlour::ladder {

RewardState rewardState(const WarfareInfo& info, const SeasonLevel& row, Authority track) {
  constexpr int kLevelsPerWord = 32;
  if (info.iLeavel < row.level) return RewardState::Levellack;
  const auto& words = track == Authority::Common ? info.ulCommonRewardStatus : info.ulAdvanceRewardStatus;
  // A set bit means not yet claimed, and all bits of the row's mask must be set. Level 40 reads
  // word 1, as 40 / 32 is 1; with mask 0x100, a word of 0x300 counts as unclaimed.
  const bool unclaimed = (valueAt(words, row.level / kLevelsPerWord) & row.levelRewardNum) == row.levelRewardNum;
  return unclaimed || !holds(info, track) ? RewardState::Receivable : RewardState::Received;
}

std::vector<Reward> rewardsOf(const SeasonLevel& row, Authority track) {
  std::vector<Reward> rewards;
  const auto add = [&rewards](int currency, int prop, std::int64_t amount) {
    const ItemRecord item = LobbyUtils::getItemInfo(currency, prop, amount, amount);
    // Entries without a known item are dropped and the later ones move up, so a position in the
    // result need not match the position in the row.
    if (item.id != 0) rewards.push_back({currency, prop, item.name, item.path, item.num});
  };
  const bool common = track == Authority::Common;
  const auto currencies =
      common ? pairRewards(row.cCurrencyType, row.cCurrencyNum) : pairRewards(row.sCurrencyType, row.sCurrencyNum);
  const auto props = common ? pairRewards(row.cPropType, row.cPropNum) : pairRewards(row.sPropType, row.sPropNum);
  for (const RewardEntry& entry : currencies) add(entry.id, 0, entry.num);
  for (const RewardEntry& entry : props) add(0, entry.id, entry.num);
  return rewards;
}

WarfareData& season() { return GDataCenter->getWarfareData(); }

WarfareInfo standing() { return season().info.value_or(WarfareInfo()); }

void enterSeason() { season().isOpening() ? season().reqWarfareInfo() : SeasonBreak::showSeasonEnded(); }

void showExperience(const Node& panel, std::int64_t exp, std::uint32_t needed) {
  // An exp of 150 with 600 needed gives 25. The value is not capped here, so 900 of 600 passes on
  // 150.
  findIn<LoadingBar>(&panel, "Exp_progress")
      ->setPercent(static_cast<float>(divideOr(static_cast<double>(exp) * 100, needed)));
  findIn<Label>(&panel, "Text_progress")->setText(fmt::format("{}/{}", exp, needed));
}

}  // namespace parlour::ladder
