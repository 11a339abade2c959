#include "engine/Scheduler.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Node.h"

namespace parlour {

struct ScheduledCall {
  Lifetime owner;
  // The owner, when it is a node.
  const Node* node;
  double interval;
  bool repeats;
  std::function<void(float)> callback;
  double elapsed = 0;
  bool cancelled = false;

  bool active() const { return !cancelled && owner.alive(); }

  void advance(double seconds) {
    if (!active() || (node && !node->onStage())) return;
    elapsed += seconds;
    if (elapsed < interval - kTimeTolerance) return;
    // A long frame makes one call, not a burst of them.
    elapsed = elapsed < 2 * interval ? elapsed - interval : 0;
    cancelled = !repeats;
    runProtected("a timer", [&] { callback(static_cast<float>(seconds)); });
  }
};

namespace {

// Moves the finished entries out before destroying them, since what they hold may schedule or cancel as it goes.
template <class Entry, class Finished>
void dropFinished(std::vector<Entry>& entries, Finished finished) {
  std::vector<Entry> dropped;
  for (Entry& entry : entries) {
    if (finished(*entry)) dropped.push_back(std::move(entry));
  }
  std::erase(entries, nullptr);
}

}  // namespace

bool Timer::active() const {
  const auto call = call_.lock();
  return call && call->active();
}

void Timer::cancel() {
  if (const auto call = call_.lock()) call->cancelled = true;
}

Timer Scheduler::after(const Owner* owner, double seconds, std::function<void()> callback) {
  return add(owner, seconds, false, [callback = std::move(callback)](float) { callback(); });
}

Timer Scheduler::every(const Owner* owner, double seconds, std::function<void()> callback) {
  return add(owner, seconds, true, [callback = std::move(callback)](float) { callback(); });
}

Timer Scheduler::everyFrame(const Owner* owner, std::function<void(float)> callback) {
  return add(owner, 0, true, std::move(callback));
}

Timer Scheduler::add(const Owner* owner, double interval, bool repeats, std::function<void(float)> callback) {
  calls_.push_back(std::make_shared<ScheduledCall>(
      ScheduledCall{owner->lifetime(), dynamic_cast<const Node*>(owner), interval, repeats, std::move(callback)}));
  return Timer(calls_.back());
}

void Scheduler::run(std::shared_ptr<RunningAction> action) { actions_.push_back(std::move(action)); }

void Scheduler::update(double seconds) {
  now_ += seconds;
  // By index and up to these counts: the lists grow while they are walked.
  const std::size_t actionCount = actions_.size();
  const std::size_t callCount = calls_.size();
  for (std::size_t index = 0; index < actionCount; ++index) {
    RunningAction& action = *actions_[index];
    if (!action.stopped() && action.node().onStage()) action.advance(seconds);
  }
  for (std::size_t index = 0; index < callCount; ++index) calls_[index]->advance(seconds);

  dropFinished(actions_, [](const RunningAction& action) { return action.stopped(); });
  dropFinished(calls_, [](const ScheduledCall& call) { return !call.active(); });
}

void Scheduler::clear() {
  dropFinished(actions_, [](const RunningAction&) { return true; });
  dropFinished(calls_, [](const ScheduledCall&) { return true; });
}

}  // namespace parlour
