#pragma once

#include <cstdint>
#include <optional>

#include "engine/Engine.h"

namespace parlour::mj {

class MJGameView;

// The figures on both sides of the dial: hands played (or the base score of a free table), tiles left in the wall,
// and the rank in a match.
class TableCounters {
 public:
  explicit TableCounters(MJGameView& view);

  void setGameCount(int played, int total);
  // Nothing hides the counter.
  void setCardCount(std::optional<int> tilesLeft);
  // Shows the session's last rank, if there is one.
  void setCurRank();
  // Shows the panel of this kind of table, and hides the other.
  void choosePanel();
  void clear();

 private:
  Node* panel() const;
  void showGameCount(bool shown);

  MJGameView& view_;
  Node* normal_;
  Node* match_;
};

}  // namespace parlour::mj
