#pragma once

#include "client/app/Game/land/DDZPoker.h"

namespace parlour::land {

// The finger on the player's hand. It sweeps over a range of cards, which flip between raised and lowered when it
// lifts.
class HandSelection {
 public:
  explicit HandSelection(DDZPoker& hand) : hand_(hand) {}

  // False when no card is there.
  bool begin(Vec2 point);
  void move(Vec2 point);
  // A sweep from a hand with nothing raised is narrowed to the aeroplane or line in it.
  void end();
  void cancel();

 private:
  void select(int from, int to);

  DDZPoker& hand_;
  // The hand may be redrawn under the finger.
  std::vector<Handle<CardNode>> selection_;
  int startIndex_ = 0;
  bool startedEmpty_ = false;
};

}  // namespace parlour::land
