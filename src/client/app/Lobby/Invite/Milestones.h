#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/Checked.h"

namespace parlour {

enum class MilestoneState { Unreached, Claimable, Claimed };

// Where the player stands with each of the invite club's milestones. Ids count from 1, and one that names no milestone,
// such as the 255 of a new member who completes none, changes nothing.
class Milestones {
 public:
  template <class List>
  void assign(const List& cbGetState) {
    states_.clear();
    for (const auto state : cbGetState) states_.push_back(static_cast<MilestoneState>(state));
  }

  MilestoneState stateOf(std::int64_t id) const { return valueAt(states_, id - 1); }
  void set(std::int64_t id, MilestoneState state) {
    if (MilestoneState* kept = elementAt(states_, id - 1)) *kept = state;
  }
  bool anyClaimable() const { return std::ranges::count(states_, MilestoneState::Claimable) > 0; }

 private:
  std::vector<MilestoneState> states_;
};

}  // namespace parlour
