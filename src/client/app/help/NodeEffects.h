#pragma once

// The helpers of `Utils` that tint, shake and fly nodes.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Node.h"

namespace parlour {
class Label;
}

namespace parlour::Utils {

// Null is ignored.
void setImageViewGray(Node* image);
void setImageViewNormal(Node* image);
// Tints a node and all below it.
void setSenderColor(Node* node, Color color = kWhite);

bool isContainsPoint(Vec2 center, Size size, Vec2 point);

struct TouchOptions {
  bool swallow = true;
  bool swell = false;  // while it is held
};

// Reports the touches that begin on any node. `inside` tells whether the finger is on it.
void addTouchEventToNode(Node* node, std::function<void(TouchPhase phase, bool inside)> callback,
                         TouchOptions options = {});

// Shivers every two seconds, in place of whatever the node was doing.
void addShakeAction(Node* node);

using Done = std::function<void()>;

// A hop to the side and a curved flight to a place of the parent's.
void createScreenMoveEffect(Node* node, Vec2 target, Done done = {});
// The node flies from the source's centre to the target's, and is removed. The second form hops first.
void moveNodeDirectEffect(std::unique_ptr<Node> node, const Node* source, Node* target, Done done = {});
void moveNodeEffect(std::unique_ptr<Node> node, const Node* source, Node* target, Done done = {});
// A copy of the source flies into the target: which stays unseen until then; at once, taking its width; after a hop.
void moveDingQueEffect(const Node* source, Node* target, Done done = {});
void moveItemDirectEffect(const Node* source, Node* target, Done done = {});
void moveItemEffect(const Node* source, Node* target, Done done = {});

// Calls back at an interval with the seconds gone, for ever or so many times.
void schedule(Node* node, double interval, std::function<void(double seconds)> callback, int times = 0);
// The text with one to three dots in turn.
void tipAction(Label* label, const std::string& text);
// A toast.
void prompt(std::string_view text);

}  // namespace parlour::Utils
