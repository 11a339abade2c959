#pragma once

#include <array>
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

// Where one part of a running action has got to. One shape serves every kind of part, so that the state of a step is
// reset in place when the step starts, never made anew.
struct StepState {
  // Timed parts: the time spent.
  double elapsed = 0;
  // A move: where it started, where it last put the node, and how far others have moved the node meanwhile. A change
  // of scale, turn or opacity: from and to, in `start` and `last`. A tint: the colour it started from.
  Vec2 start, last, drift;
  // A sequence: its present step and the rounds left. A frame animation: the picture it shows.
  std::uint32_t step = 0;
  std::int32_t rounds = 0;
  Color from;
  bool begun = false;
  // A part of a spawn that has ended.
  bool finished = false;
};

// An action that a node is running, as the scheduler keeps it: by value, with the states of its parts beside it.
class RunningAction {
 public:
  RunningAction(Node& node, std::shared_ptr<const ActionPlan> plan, int tag);
  RunningAction(RunningAction&&) noexcept = default;
  RunningAction& operator=(RunningAction&&) noexcept = default;

  Node& node() const { return *node_; }
  int tag() const { return tag_; }
  bool stopped() const { return node_ == nullptr; }
  void stop() { node_ = nullptr; }
  // Steps the one part under way, unless this frame starts or ends a part: then only `advance` will do. Unlike
  // `advance`, it lets what a part throws pass.
  bool advanceUnderWay(double seconds);
  void advance(double seconds);
  // Hands over what the action holds, once it has stopped, so that it goes when the frame ends.
  std::shared_ptr<const ActionPlan> release() { return std::move(plan_); }
  bool released() const { return plan_ == nullptr; }

 private:
  friend class ActionStepper;
  // Most actions have no more parts than this, and keep their states within the entry itself, so that the walk of the
  // scheduler's store reads them in order. A coin's spin beside its flight takes five.
  static constexpr std::size_t kInlineStates = 5;

  StepState* states() { return spilled_ ? spilled_.get() : inline_.data(); }

  // A timed part under way, and the speed at which it runs.
  struct Leaf {
    std::uint32_t part = 0;
    double factor = 1;
  };
  // A move beside a turn, or an animation beside a flight, is stepped as one.
  static constexpr std::size_t kMostLeaves = 2;

  // What every frame reads comes first, within one cache line.
  Node* node_;
  // The plan's parts, reached without going through the plan.
  const ActionPart* parts_;
  std::unique_ptr<StepState[]> spilled_;
  // The parts under way, when the next frame need step no others.
  std::array<Leaf, kMostLeaves> leaves_{};
  std::uint8_t leafCount_ = 0;
  // Whether the node has been found to be a sprite, as frame animations need.
  bool showsPictures_ = false;
  int tag_;
  std::shared_ptr<const ActionPlan> plan_;
  std::array<StepState, kInlineStates> inline_{};
};

}  // namespace parlour
