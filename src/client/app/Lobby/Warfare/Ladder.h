#pragma once

// What both season screens know about the ladder of levels and its rewards.

#include <vector>

#include "client/app/Lobby/Data/WarfareData.h"

namespace parlour {

class Node;

namespace ladder {

enum class RewardState { Received = 1, Receivable, Levellack };

// Without the track's permit every level reached looks claimable, so that a tap on it can offer the permit.
RewardState rewardState(const WarfareInfo& info, const SeasonLevel& row, Authority track);

struct Reward {
  int goldid = 0, itemid = 0;  // one of the two: a currency or a prop
  std::string name, path;
  std::int64_t num = 0;
};

// The currencies, then the props.
std::vector<Reward> rewardsOf(const SeasonLevel& row, Authority track);

WarfareData& season();
// Until the server has told, level 0 without a permit.
WarfareInfo standing();
inline bool holds(const WarfareInfo& info, Authority permit) { return info.wAuthority >= permit; }

// Asks for the player's standing, or says that the season is over.
void enterSeason();
// Fills "Exp_progress" and "Text_progress" below `panel`.
void showExperience(const Node& panel, std::int64_t exp = 0, std::uint32_t needed = 1);

}  // namespace ladder
}  // namespace parlour
