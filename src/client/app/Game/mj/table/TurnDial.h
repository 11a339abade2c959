#pragma once

#include <cstdint>

#include "client/app/Game/mj/Records.h"
#include "engine/Engine.h"

namespace parlour::mj {

class MJGameView;

// The dial in the middle of the table, which points at the seat on turn and counts its seconds down.
class TurnDial {
 public:
  explicit TurnDial(MJGameView& view);

  // `kNoSeat` counts down for everybody. The player's own turn lets him discard.
  void setCurPlayer(int seat, std::int64_t seconds);
  void stopCountdown() { node2D_->stopAllActions(); }
  void clear();
  // Between hands nobody is on turn: the arrows and the halos go out, and the seconds stand where they were.
  void putOut();

 private:
  void tick(int seat);
  void pointAt(int seat);
  Node* arrow(int seat) const;

  MJGameView& view_;
  Node* node2D_;
  Label* time_;
  std::int64_t remaining_ = 0;
};

}  // namespace parlour::mj
