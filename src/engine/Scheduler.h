#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Action.h"
#include "engine/Owner.h"

namespace parlour {

class Node;
struct ScheduledCall;

// Names an action that a node runs. It reads as gone once the action has stopped and the scheduler has let it go.
struct ActionId {
  std::uint32_t entry = UINT32_MAX;
  std::uint32_t generation = 0;
  // Which scheduler gave it out, so that one outliving its stage names nothing in the next.
  std::uint32_t scheduler = 0;
};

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

// How many places ahead a walk over nodes asks for the memory of the node it will come to. Nodes lie wherever they were
// made, and without it the walk waits for each one's memory in turn; eight places give the memory time to arrive and
// are still few enough to be in the cache when the walk gets there. docs/testing.md tells what it was measured by.
inline constexpr std::size_t kPrefetchAhead = 8;

// Runs actions and then timers, each in starting order. What is started during a frame first runs in the next one.
// Those of a node wait while the node is off the stage, but not while it is hidden.
class Scheduler {
 public:
  Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  Timer after(const Owner* owner, double seconds, std::function<void()> callback);
  Timer every(const Owner* owner, double seconds, std::function<void()> callback);
  Timer everyFrame(const Owner* owner, std::function<void(float seconds)> callback);
  // Actions wait while their node is off the stage.
  ActionId run(Node& node, const Action& action, int tag);
  void stop(ActionId id);
  // Null once the action has stopped.
  const RunningAction* find(ActionId id) const;

  void update(double seconds);
  // Seconds of frames since the start.
  double now() const { return now_; }
  // The frame being stepped, or the last one: its number, counted from one, and its length. Timers are handed the
  // length as a float, which is what most of them need; what must step as actions do reads it here.
  std::uint64_t frame() const { return frame_; }
  double frameSeconds() const { return frameSeconds_; }
  // Drops everything, and with it whatever the callbacks hold.
  void clear();

 private:
  // Where an action is. Its id stays while compaction moves it.
  struct Entry {
    std::uint32_t place = 0;
    std::uint32_t generation = 0;
    bool started = false;
  };
  // What a running action holds, beside it at the same place in a list of their own.
  struct Held {
    ActionStates states;
    std::uint32_t entry;
  };
  // Running actions and what they hold, at the same places.
  struct Store {
    std::vector<RunningAction> actions;
    std::vector<Held> held;

    std::size_t size() const { return actions.size(); }
  };

  Timer add(const Owner* owner, double interval, bool repeats, std::function<void(float)> callback);
  RunningAction* locate(ActionId id);
  // Moves the actions started during a frame behind the others, and closes the gaps of stopped ones once they are
  // many; until then a gap costs a test of one pointer a frame.
  void settle();
  void compact();
  void retire(RunningAction& action, Held& held);
  void dropReleased();
  void dropCalls(bool all);

  // In starting order, by value. What starts while they are walked waits in `started_`, so that the walk's references
  // hold.
  Store running_;
  Store started_;
  std::vector<Entry> entries_;
  std::vector<std::uint32_t> freeEntries_;
  // What stopped actions held, to be destroyed once nothing is being walked.
  std::vector<std::shared_ptr<const ActionPlan>> released_;
  std::size_t stoppedCount_ = 0;
  bool walking_ = false;
  std::uint32_t serial_;
  std::vector<std::shared_ptr<ScheduledCall>> calls_, droppedCalls_;
  double now_ = 0;
  std::uint64_t frame_ = 0;
  double frameSeconds_ = 0;
};

// Sums of frame times miss a round duration by a hair; this much counts as there.
inline constexpr double kTimeTolerance = 1e-5;

}  // namespace parlour
