#pragma once

#include <span>

#include "client/routes/ServerLists.h"
#include "engine/widgets/ListView.h"

namespace parlour {

// A row with the prizes of one rank.
class MatchRewardItem : public Node {
 public:
  explicit MatchRewardItem(const MatchReward& reward);

  // Replaces the list's rows. An entry without a rank gives none.
  static void list(std::span<const MatchReward> rewards, ListView& list);

 private:
  void showRank(int rank);
};

}  // namespace parlour
