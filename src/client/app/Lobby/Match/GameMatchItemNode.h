#pragma once

#include "client/routes/ServerLists.h"
#include "engine/Node.h"

namespace parlour {

// One match of the hall, drawn round its origin. A tap on the row opens the match's details, and one on its button
// signs up at once. It keeps its own copies of the two entries, because the lists may be replaced at any time.
class GameMatchItemNode : public Node {
 public:
  GameMatchItemNode(RoomEntry room, MatchEntry match);

  // What the fee is paid in, as it follows the amount.
  static const char* feeUnitOf(const MatchEntry& match);

 private:
  void showIcon();
  void showFee();
  void join(bool signUp);

  RoomEntry roomInfo_;
  MatchEntry matchInfo_;
};

}  // namespace parlour
