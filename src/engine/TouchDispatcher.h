#pragma once

#include <vector>

#include "engine/Node.h"

namespace parlour {

// Offers each touch to the shown nodes from front to back until one swallows it, and lets those that claimed it follow
// it to its end. There is one finger.
class TouchDispatcher {
 public:
  explicit TouchDispatcher(Node& root) : root_(root) {}

  void press(Vec2 position);
  void move(Vec2 position);
  void release(Vec2 position);
  void cancel();
  void wheel(Vec2 position, float notches);

  bool pressed() const { return pressed_; }
  // Who follows the current touch, front first.
  const std::vector<Handle<Node>>& claimants() const { return claimants_; }
  // Cancels the touch for all claimants above and below `dragger` in the tree: it has become that node's drag.
  void capture(const Node& dragger);

 private:
  std::vector<Handle<Node>> candidatesAt(Vec2 position) const;
  void deliver(const Handle<Node>& claimant, TouchPhase phase);
  void finish(TouchPhase phase);

  Node& root_;
  Touch touch_;
  bool pressed_ = false;
  std::vector<Handle<Node>> claimants_;
};

}  // namespace parlour
