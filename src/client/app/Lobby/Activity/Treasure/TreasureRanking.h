#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/widgets/TableView.h"

namespace parlour {

namespace pb {
class FreeTreasureRankReply_650_653;
}

// The ranking of one round of the free treasure contest, with the player's own row beneath it.
class TreasureRanking {
 public:
  enum class RoundState { NotStarted = 1, Running, Ended };

  // Either id is 0.
  struct Reward {
    int currencyId = 0, propId = 0;
    std::int64_t uItemNum = 0;
  };

  struct Entry {
    std::uint32_t uUserID = 0;  // 0: a blank row
    std::string szName;
    std::string szHeadUrl = "0";
    std::int64_t iScore = 0;
    std::optional<Reward> reward;  // only the first is shown
  };

  // The list takes the place of `area`, and its rows are copies of `rowTemplate`.
  TreasureRanking(Node* area, Node* rowTemplate, Node* ownRow);
  TreasureRanking(const TreasureRanking&) = delete;

  void show(const pb::FreeTreasureRankReply_650_653& reply, RoundState state);

 private:
  void fillCell(Node& cell, int place);
  void fillRow(const Node& row, const Entry& entry, std::uint32_t place) const;
  void popIn(Node* row, int place);

  Node* rowTemplate_;
  Node* ownRow_;
  TableView* list_;
  std::vector<Entry> rows_;
  RoundState state_ = RoundState::NotStarted;
  // The rows of a new ranking pop in one after the other; those scrolled to later show at once.
  bool cascading_ = false;
  int lastPopped_ = 0;
};

}  // namespace parlour
