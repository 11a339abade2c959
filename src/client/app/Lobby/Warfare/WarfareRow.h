#pragma once

#include <string_view>

#include "client/app/Lobby/Warfare/Ladder.h"
#include "engine/Node.h"

namespace parlour {

// Five levels of the track that is shown, each with its rewards and, once it is reached, its claim bar.
class WarfareRow : public Node {
 public:
  static constexpr Size kSize{1067, 193};
  static constexpr int kLevels = 5;

  WarfareRow();

  // Rows count from 1.
  void setItemData(int row);

 private:
  void showRewards(int cell, const std::vector<ladder::Reward>& rewards);
  void showState(int cell, const SeasonLevel& level, Authority track);

  template <class T = Node>
  T* part(std::string_view prefix, int cell, int reward = 0) const;

  Node* layout_;
};

}  // namespace parlour
