/*
 * Steps the actions and timers of each frame. update walks the running actions, then the calls,
 * and only afterwards merges what was started meanwhile and destroys what has ended. walking_
 * tells the other methods that the lists must not be reshaped: run then diverts to started_, and
 * clear only marks things as stopped. Ids go through entries_, which settle and compact keep in
 * step with every move.
 */
#include "engine/Scheduler.h"

#include <algorithm>

#include "engine/ActionSteps.h"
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
    // active() must come first: once the owner is gone, node points to nothing.
    if (!active() || (node && !node->onStage())) return;
    elapsed += seconds;
    // Interval 0 passes each frame. With interval 1, an elapsed 1.2 makes a call and keeps 0.2,
    // while 2.5 makes one call and starts again from 0.
    if (elapsed < interval - kTimeTolerance) return;
    // A long frame makes one call, not a burst of them.
    elapsed = elapsed < 2 * interval ? elapsed - interval : 0;
    // Set before the callback, so a one-time timer already reads as inactive inside it and can be
    // scheduled anew there.
    cancelled = !repeats;
    runProtected("a timer", [&] { callback(static_cast<float>(seconds)); });
  }
};

bool Timer::active() const {
  const auto call = call_.lock();
  return call && call->active();
}

void Timer::cancel() {
  // Only marks the call; dropCalls destroys it later, so a callback can cancel itself without
  // destroying the function being run.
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
  // The owner must not be null. For one that is not a node the cast gives null, and the call runs
  // without regard to the stage.
  calls_.push_back(std::make_shared<ScheduledCall>(
      ScheduledCall{owner->lifetime(), dynamic_cast<const Node*>(owner), interval, repeats, std::move(callback)}));
  return Timer(calls_.back());
}

namespace {
// Starts at 1, so a default ActionId, whose scheduler is 0, matches none.
std::uint32_t nextSerial = 1;
}  // namespace

Scheduler::Scheduler() : serial_(nextSerial++) {}

ActionId Scheduler::run(Node& node, const Action& action, int tag) {
  std::uint32_t entry = 0;
  if (freeEntries_.empty()) {
    entry = static_cast<std::uint32_t>(entries_.size());
    entries_.emplace_back();
  } else {
    entry = freeEntries_.back();
    freeEntries_.pop_back();
  }
  // Appending to running_ during the walk could move its storage from under the loop.
  Store& store = walking_ ? started_ : running_;
  const std::shared_ptr<const ActionPlan>& plan = action.plan();
  store.actions.emplace_back(node, *plan, tag);
  store.held.push_back({ActionStates(plan), entry});
  Entry& where = entries_[entry];
  where.place = static_cast<std::uint32_t>(store.size() - 1);
  where.started = walking_;
  return {entry, where.generation, serial_};
}

RunningAction* Scheduler::locate(ActionId id) {
  if (id.scheduler != serial_ || id.entry >= entries_.size()) return nullptr;
  const Entry& where = entries_[id.entry];
  // compact raises the generation before an entry is reused, so an old id does not reach the new
  // action.
  if (where.generation != id.generation) return nullptr;
  RunningAction& action = (where.started ? started_ : running_).actions[where.place];
  return action.stopped() ? nullptr : &action;
}

const RunningAction* Scheduler::find(ActionId id) const { return const_cast<Scheduler&>(*this).locate(id); }

void Scheduler::stop(ActionId id) {
  if (RunningAction* action = locate(id)) action->stop();
}

void Scheduler::update(double seconds) {
  now_ += seconds;
  ++frame_;
  frameSeconds_ = seconds;
  // By index and up to this count: the list of calls grows while it is walked.
  const std::size_t callCount = calls_.size();
  walking_ = true;
  // Nothing joins or leaves these lists while they are walked. What an action holds is found by its place only when
  // it is needed.
  RunningAction* const first = running_.actions.data();
  const std::size_t count = running_.actions.size();
  for (RunningAction& action : running_.actions) {
    if (const auto ahead = static_cast<std::size_t>(&action - first) + kPrefetchAhead; ahead < count) {
      first[ahead].prefetchNode();
    }
    try {
      if (!action.advanceUnderWay(seconds) && !action.stopped() && action.node().onStage()) {
        action.advance(seconds, running_.held[static_cast<std::size_t>(&action - first)].states);
      }
    } catch (const std::exception& error) {
      logError("an action failed: {}", error.what());
      action.stop();
    }
    // Only what it held is let go here. The action stays as a gap, so the places of the others
    // hold until compact.
    if (action.stopped() && !action.released()) {
      retire(action, running_.held[static_cast<std::size_t>(&action - first)]);
    }
  }
  // A callback may grow calls_ and move its pointers, but the call being run stays where it is.
  for (std::size_t index = 0; index < callCount; ++index) calls_[index]->advance(seconds);
  walking_ = false;

  // The started actions are merged before anything is destroyed, so that actions begun by a
  // destructor line up behind them.
  settle();
  dropCalls(false);
  dropReleased();
}

void Scheduler::retire(RunningAction& action, Held& held) {
  // Kept for dropReleased, because destroying it here could run code that starts or stops actions
  // during the walk.
  released_.push_back(held.states.release());
  action.markReleased();
  ++stoppedCount_;
}

void Scheduler::settle() {
  for (std::size_t place = 0; place < started_.size(); ++place) {
    RunningAction& action = started_.actions[place];
    Held& held = started_.held[place];
    Entry& where = entries_[held.entry];
    where.place = static_cast<std::uint32_t>(running_.size());
    where.started = false;
    // One stopped before its first step still moves over as a gap, so that compact frees its
    // entry.
    if (action.stopped()) retire(action, held);
    running_.actions.push_back(std::move(action));
    running_.held.push_back(std::move(held));
  }
  started_.actions.clear();
  started_.held.clear();
  constexpr std::size_t kFewestGaps = 32;
  // Compacting moves the whole list, so it waits for more than 32 gaps that are also over a
  // quarter: among 100 actions 33 will do, among 200 it takes 51.
  if (stoppedCount_ > kFewestGaps && stoppedCount_ * 4 > running_.size()) compact();
}

void Scheduler::compact() {
  std::size_t kept = 0;
  for (std::size_t place = 0; place < running_.size(); ++place) {
    RunningAction& action = running_.actions[place];
    Held& held = running_.held[place];
    if (action.stopped()) {
      // An action stopped after the walk had passed it has not been retired yet.
      if (!action.released()) released_.push_back(held.states.release());
      ++entries_[held.entry].generation;
      freeEntries_.push_back(held.entry);
      continue;
    }
    entries_[held.entry].place = static_cast<std::uint32_t>(kept);
    if (kept != place) {
      running_.actions[kept] = std::move(action);
      running_.held[kept] = std::move(held);
    }
    ++kept;
  }
  running_.actions.erase(running_.actions.begin() + static_cast<std::ptrdiff_t>(kept), running_.actions.end());
  running_.held.erase(running_.held.begin() + static_cast<std::ptrdiff_t>(kept), running_.held.end());
  stoppedCount_ = 0;
}

// Moves the finished calls out before destroying them, since what they hold may schedule or cancel as it goes.
void Scheduler::dropCalls(bool all) {
  for (auto& call : calls_) {
    if (all || !call->active()) droppedCalls_.push_back(std::move(call));
  }
  if (droppedCalls_.empty()) return;
  std::erase(calls_, nullptr);
  std::vector<std::shared_ptr<ScheduledCall>> dropping;
  // Destroyed from a local list, so a destructor that comes back here does not alter the list
  // being cleared. The emptied storage is then handed back for reuse.
  dropping.swap(droppedCalls_);
  dropping.clear();
  if (droppedCalls_.empty()) droppedCalls_.swap(dropping);
}

// What the actions held may start or stop others as it goes.
void Scheduler::dropReleased() {
  // Repeats because destroying one batch can release another.
  while (!released_.empty()) {
    std::vector<std::shared_ptr<const ActionPlan>> dropping;
    dropping.swap(released_);
    dropping.clear();
    if (released_.empty()) released_.swap(dropping);
  }
}

void Scheduler::clear() {
  for (RunningAction& action : running_.actions) action.stop();
  for (RunningAction& action : started_.actions) action.stop();
  // The update under way still uses the lists; it and later ones clear away what is marked here.
  if (walking_) {
    for (const auto& call : calls_) call->cancelled = true;
    return;
  }
  // Merging first lets compact see the started actions too; with all of them stopped, it empties
  // the list.
  settle();
  compact();
  dropReleased();
  dropCalls(true);
}

}  // namespace parlour
