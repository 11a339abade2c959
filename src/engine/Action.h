#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Ease.h"
#include "engine/Geometry.h"

namespace parlour {

class Node;
struct ActionPlan;
struct ActionPart;

// A description of something that a node does over time. It is a plain value: any number of nodes may run it, and
// running it again makes nothing anew.
//
//   tip->runAction(act::sequence({act::moveBy(0.3, {0, 60}, ease::sineOut), act::delay(3), act::removeSelf()}));
class Action {
 public:
  explicit Action(std::shared_ptr<const ActionPlan> plan) : plan_(std::move(plan)) {}
  const std::shared_ptr<const ActionPlan>& plan() const { return plan_; }

 private:
  std::shared_ptr<const ActionPlan> plan_;
};

// Pictures shown one after the other, each for `delay` seconds.
struct FrameAnimation {
  std::vector<std::string> frames;
  double delay = 0.1;

  double duration() const { return delay * static_cast<double>(frames.size()); }
};

// The picture that a frame animation of `count` pictures shows at a share of its time.
inline std::uint32_t pictureAt(float share, std::uint32_t count) {
  return std::min(static_cast<std::uint32_t>(share * static_cast<float>(count)), count - 1);
}

// How far a jump of `jumps` arcs of `height` lifts the node above its line at a share of its time: the jump actions'
// arc, for what steps such a move by itself.
inline float jumpLift(float share, float height, int jumps) {
  const float withinJump = std::fmod(share * static_cast<float>(jumps), 1.f);
  return height * 4 * withinJump * (1 - withinJump);
}

// The least share that shows the picture `index` or a later one. Worked out from the very test that picks the picture,
// which rises with the share, so that the two never disagree by a rounding.
inline float firstShareOf(std::uint32_t index, std::uint32_t count) {
  if (index == 0) return -HUGE_VALF;
  // Positive floats are in the order of their bits.
  auto bits = std::bit_cast<std::uint32_t>(static_cast<float>(index) / static_cast<float>(count));
  while (pictureAt(std::bit_cast<float>(bits), count) < index) ++bits;
  while (pictureAt(std::bit_cast<float>(bits - 1), count) >= index) --bits;
  return std::bit_cast<float>(bits);
}

// The least time into an animation of `count` pictures over `duration`, which must be positive, that shows the picture
// `index` or a later one, by the same test: the middle of the shares on either side of where that picture starts gives
// a time within a few steps of it.
inline double firstTimeOf(std::uint32_t index, std::uint32_t count, double duration) {
  if (index == 0) return -HUGE_VAL;
  const auto shows = [&](double time) { return pictureAt(static_cast<float>(time / duration), count) >= index; };
  const float share = firstShareOf(index, count);
  double time = (static_cast<double>(std::nextafter(share, 0.f)) + share) / 2 * duration;
  while (!shows(time)) time = std::nextafter(time, HUGE_VAL);
  while (time > 0 && shows(std::nextafter(time, 0.0))) time = std::nextafter(time, 0.0);
  return time;
}

namespace act {

Action moveTo(double seconds, Vec2 position, Ease ease = {});
Action moveBy(double seconds, Vec2 offset, Ease ease = {});
Action jumpTo(double seconds, Vec2 position, float height, int jumps, Ease ease = {});
Action jumpBy(double seconds, Vec2 offset, float height, int jumps, Ease ease = {});
Action bezierTo(double seconds, Vec2 control1, Vec2 control2, Vec2 position, Ease ease = {});
Action scaleTo(double seconds, float scale, Ease ease = {});
Action scaleTo(double seconds, Vec2 scale, Ease ease = {});
// Clockwise degrees, never normalised: turning to 3600 makes ten turns.
Action rotateTo(double seconds, float degrees, Ease ease = {});
Action rotateBy(double seconds, float degrees, Ease ease = {});
Action fadeTo(double seconds, int opacity, Ease ease = {});
Action fadeIn(double seconds, Ease ease = {});
Action fadeOut(double seconds, Ease ease = {});
Action tintTo(double seconds, Color color, Ease ease = {});
// Calls `apply` on every frame with the share gone; the last call gets exactly 1.
Action tween(double seconds, std::function<void(float)> apply, Ease ease = {});
// For sprites. The pictures are looked up here, once, and a missing one is logged here.
Action animate(FrameAnimation animation);

Action delay(double seconds);
Action call(std::function<void()> function);
// Calls `function` with the node that runs the action, so that one action serves any number of nodes.
Action callWith(std::function<void(Node&)> function);
Action show();
Action hide();
Action removeSelf();

// One after the other. Time left over by one step carries into the next.
Action sequence(std::vector<Action> steps);
// Side by side, until the longest ends.
Action spawn(std::vector<Action> parts);
Action repeat(Action action, int times);
Action forever(Action action);
Action speed(Action action, double factor);

}  // namespace act

// Where a timed part under way has got to: what stepping it reads and changes.
struct PartState {
  // The time spent.
  double elapsed = 0;
  // A move: where it started, where it last put the node, and how far others have moved the node meanwhile. A change
  // of scale, turn or opacity: from and to, in `start` and `last`. A frame animation: in `start`, the shares over which
  // its picture stays.
  Vec2 start, last, drift;
  // A frame animation: the picture it shows. A sequence: its present step.
  std::uint32_t step = 0;
  // A tint: the colour it started from.
  Color from;
};

// Where one part of a running action has got to. One shape serves every kind of part, so that the state of a step is
// reset in place when the step starts, never made anew.
struct StepState : PartState {
  // A sequence: the rounds left.
  std::int32_t rounds = 0;
  bool begun = false;
  // A part of a spawn that has ended.
  bool finished = false;
};

// What a running action holds and the states of all its parts. The scheduler keeps it beside the action, apart from
// what every frame reads, so that the frames which step only the parts under way walk no more memory than those need.
class ActionStates {
 public:
  explicit ActionStates(std::shared_ptr<const ActionPlan> plan);
  ActionStates(ActionStates&&) noexcept = default;
  ActionStates& operator=(ActionStates&&) noexcept = default;

  StepState* data() { return spilled_ ? spilled_.get() : inline_.data(); }
  const ActionPlan& plan() const { return *plan_; }
  // Hands over what the action holds, once it has stopped, so that it goes when the frame ends.
  std::shared_ptr<const ActionPlan> release() { return std::move(plan_); }
  // Whether the node has been found to be a sprite, as frame animations need.
  bool showsPictures = false;

 private:
  // Most actions have no more parts than this, and keep their states here rather than in a block of their own. A
  // coin's spin beside its flight takes five.
  static constexpr std::size_t kInlineStates = 5;

  std::shared_ptr<const ActionPlan> plan_;
  std::unique_ptr<StepState[]> spilled_;
  std::array<StepState, kInlineStates> inline_{};
};

// An action that a node is running, as the scheduler keeps it: by value, with what a frame reads of it and the states
// of the parts under way, in two cache lines. The states of the others stay in its `ActionStates`.
class alignas(64) RunningAction {
 public:
  RunningAction(Node& node, const ActionPlan& plan, int tag);
  RunningAction(RunningAction&&) noexcept = default;
  RunningAction& operator=(RunningAction&&) noexcept = default;

  Node& node() const { return *node_; }
  // Asks for the first bytes of the node, which a frame's walk reads of every action, ahead of the walk.
  void prefetchNode() const { __builtin_prefetch(node_); }
  int tag() const { return tag_; }
  bool stopped() const { return node_ == nullptr; }
  // A stopped action has no parts under way, so that the walk needs to look at no more for the most of its actions.
  void stop() {
    node_ = nullptr;
    leafParts_.fill(nullptr);
  }
  // Steps the parts under way, or lets them wait while the node is off the stage, unless this frame starts or ends a
  // part, or none is known to be under way: then only `advance` will do. Unlike `advance`, it lets what a part throws
  // pass.
  bool advanceUnderWay(double seconds);
  void advance(double seconds, ActionStates& states);
  // Once the scheduler has taken what a stopped action held.
  bool released() const { return plan_ == nullptr; }
  void markReleased() { plan_ = nullptr; }

 private:
  friend class ActionStepper;

  // A move beside a turn, or an animation beside a flight, is stepped as one.
  static constexpr std::size_t kMostLeaves = 2;

  Node* node_;
  // For the rarer things that parts refer to.
  const ActionPlan* plan_;
  int tag_;
  // The timed parts under way, the first ones filled, and the states of their steps, which are kept here while they
  // are under way.
  std::array<const ActionPart*, kMostLeaves> leafParts_{};
  // The speed at which the leaves run.
  double factor_ = 1;
  std::array<PartState, kMostLeaves> leaves_{};
};

}  // namespace parlour
