#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Owner.h"

namespace parlour {

class Node;
class RunningAction;
struct ScheduledCall;

// Refers to a scheduled callback. Dropping it cancels nothing; the callback ends with its owner.
class Timer {
 public:
  Timer() = default;
  bool active() const;
  // Safe at any time, also from inside the callback.
  void cancel();

 private:
  friend class Scheduler;
  explicit Timer(std::weak_ptr<ScheduledCall> call) : call_(std::move(call)) {}

  std::weak_ptr<ScheduledCall> call_;
};

// Runs actions and then timers, each in starting order. What is started during a frame first runs in the next one.
// Those of a node wait while the node is off the stage, but not while it is hidden.
class Scheduler {
 public:
  Timer after(const Owner* owner, double seconds, std::function<void()> callback);
  Timer every(const Owner* owner, double seconds, std::function<void()> callback);
  Timer everyFrame(const Owner* owner, std::function<void(float seconds)> callback);
  void run(std::shared_ptr<RunningAction> action);

  void update(double seconds);
  // Seconds of frames since the start.
  double now() const { return now_; }
  // Drops everything, and with it whatever the callbacks hold.
  void clear();

 private:
  Timer add(const Owner* owner, double interval, bool repeats, std::function<void(float)> callback);

  std::vector<std::shared_ptr<RunningAction>> actions_;
  std::vector<std::shared_ptr<ScheduledCall>> calls_;
  double now_ = 0;
};

// Sums of frame times miss a round duration by a hair; this much counts as there.
inline constexpr double kTimeTolerance = 1e-5;

}  // namespace parlour
