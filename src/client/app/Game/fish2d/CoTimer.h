#pragma once

#include "client/services.h"

namespace parlour::fish {

// A countdown in milliseconds on the wall clock, which paces the player's fire.
class CoTimer {
 public:
  explicit CoTimer(double delay = 0) { initData(delay); }

  void initData(double delay) {
    mStart = getCurrentTime();
    mDelay = delay > kLongestDelay ? kDelayInstead : delay;
  }
  bool isTimeUp() const { return getCurrentTime() - mStart >= mDelay; }

 private:
  static constexpr double kLongestDelay = 60000;
  static constexpr double kDelayInstead = 30000;

  static double getCurrentTime() { return static_cast<double>(GHost->clock.milliseconds()); }

  double mStart = 0;
  double mDelay = 0;
};

}  // namespace parlour::fish
