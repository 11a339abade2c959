#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Ease.h"
#include "engine/Geometry.h"

namespace parlour {

class Node;
class RunningAction;

// The progress of one action on one node.
class ActionState {
 public:
  virtual ~ActionState() = default;
  // Spends `seconds`. Once finished, returns the time left over for whatever follows.
  virtual std::optional<double> advance(RunningAction& run, double seconds) = 0;
};

// A description of something that a node does over time. It is a plain value: any number of nodes may run it.
//
//   tip->runAction(act::sequence({act::moveBy(0.3, {0, 60}, ease::sineOut), act::delay(3), act::removeSelf()}));
class Action {
 public:
  using Factory = std::function<std::unique_ptr<ActionState>()>;

  explicit Action(Factory factory) : factory_(std::make_shared<Factory>(std::move(factory))) {}
  std::unique_ptr<ActionState> start() const { return (*factory_)(); }

 private:
  std::shared_ptr<const Factory> factory_;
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
// For sprites.
Action animate(FrameAnimation animation);

Action delay(double seconds);
Action call(std::function<void()> function);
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

// An action that a node is running.
class RunningAction {
 public:
  RunningAction(Node& node, const Action& action, int tag) : node_(&node), state_(action.start()), tag_(tag) {}

  Node& node() const { return *node_; }
  int tag() const { return tag_; }
  bool stopped() const { return node_ == nullptr; }
  void stop() { node_ = nullptr; }
  void advance(double seconds);

 private:
  Node* node_;
  std::unique_ptr<ActionState> state_;
  int tag_;
};

}  // namespace parlour
