#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/widgets/Widget.h"

namespace parlour::pb {
class FreeTreasureInfoReply_650_651;
}

namespace parlour::hall {

// Drives the lobby's button for the free treasure contest: it counts down to the next start or end of a round, and asks
// for the rounds again a little after each.
class TreasureCountdown : public Node {
 public:
  // `reveal` shows the button, once the server says that the contest is on.
  TreasureCountdown(Widget* button, std::function<void()> reveal);

 private:
  struct Round {
    std::int64_t uStartTime, uEndTime;
  };

  void onReply(const pb::FreeTreasureInfoReply_650_651& reply);
  void aimAt(std::int64_t target, bool running);
  void findTarget();
  void tick();
  void freeAutoUp();

  Widget* button_;
  std::function<void()> reveal_;
  std::vector<Round> rounds_;
  std::int64_t target_ = 0;
  Timer ticker_;
  bool isfreeing_ = false;  // a repeated request is waiting, or unanswered
};

}  // namespace parlour::hall
