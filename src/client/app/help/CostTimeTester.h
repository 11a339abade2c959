/*
 * Logs numbered marks with the processor time and, from the second mark on, the time since the
 * mark before.
 */
#pragma once

#include <ctime>
#include <optional>
#include <string_view>

#include "engine/Log.h"

namespace parlour {

// Prints the processor time spent between marks.
class CostTimeTester {
 public:
  void setTimer(std::string_view label = {}) {
    const double currentTime = static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
    logInfo("Point {}, {}", ++timerPoint_, label);
    logInfo("Current Time: {:.4f}", currentTime);
    if (lastTime_) logInfo("Cost Time: {:.4f}", currentTime - *lastTime_);
    lastTime_ = currentTime;
  }

  // Numbering starts again at 1, and the next mark prints no cost.
  void reset() { *this = {}; }

 private:
  int timerPoint_ = 0;
  std::optional<double> lastTime_;
};

}  // namespace parlour
