/*
 * Turns one finger's press, moves and release into calls on nodes. press() fills claimants_,
 * move() and finish() deliver to that list, and capture() thins it when a drag takes over.
 * Handlers may remove nodes or change the list during a delivery, so the loops run over copies and
 * skip handles whose node is gone.
 */
#include "engine/TouchDispatcher.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Stage.h"
#include "engine/widgets/TextField.h"

namespace parlour {
namespace {

void collectInDrawingOrder(Node& node, Vec2 position, std::vector<Handle<Node>>& found) {
  if (!node.visible()) return;
  bool collected = false;
  if (node.childCount() > 0 && (!node.clipping() || node.containsWorldPoint(position))) {
    for (Node* child : node.children()) {
      // The node itself comes just before its first child of zOrder 0 or more: children at -1, 0
      // and 2 give -1, node, 0, 2. This relies on children() being sorted by zOrder.
      if (child->zOrder() >= 0 && !std::exchange(collected, true)) found.emplace_back(&node);
      collectInDrawingOrder(*child, position, found);
    }
  }
  if (!collected) found.emplace_back(&node);
}

}  // namespace

std::vector<Handle<Node>> TouchDispatcher::candidatesAt(Vec2 position) const {
  std::vector<Handle<Node>> candidates;
  collectInDrawingOrder(root_, position, candidates);
  std::ranges::reverse(candidates);
  return candidates;
}

void TouchDispatcher::press(Vec2 position) {
  cancel();
  touch_ = {position, position, position};
  pressed_ = true;
  if (const TextField* field = stage().focusedField(); field && !field->containsWorldPoint(position)) {
    stage().focus(nullptr);
  }

  std::optional<Handle<Node>> swallower;
  for (const Handle<Node>& node : candidatesAt(position)) {
    if (!node || !node->onStage()) continue;
    // Once the touch is swallowed, only ancestors of the swallower that watch their descendants
    // are still asked; if the swallower has died, nobody is.
    if (swallower && !(node->watchesDescendants() && *swallower && (*swallower)->isDescendantOf(node.get()))) continue;
    auto claim = Node::Claim::None;
    runProtected("a touch", [&] { claim = node->claimTouch(touch_); });
    if (claim != Node::Claim::None) claimants_.push_back(node);
    if (claim == Node::Claim::Swallowed && !swallower) swallower = node;
  }
}

void TouchDispatcher::move(Vec2 position) {
  if (!pressed_ || position == touch_.position) return;
  touch_.previous = std::exchange(touch_.position, position);
  for (const Handle<Node>& claimant : std::vector(claimants_)) {
    // A handler earlier in this loop may have called capture(); whoever it dropped has already had
    // Cancelled and must not get Moved after it.
    const bool captured = std::find(claimants_.begin(), claimants_.end(), claimant) == claimants_.end();
    if (!captured) deliver(claimant, TouchPhase::Moved);
  }
}

void TouchDispatcher::release(Vec2 position) {
  move(position);
  finish(TouchPhase::Ended);
}

void TouchDispatcher::cancel() { finish(TouchPhase::Cancelled); }

void TouchDispatcher::finish(TouchPhase phase) {
  pressed_ = false;
  // The list is emptied before delivery, so a handler that calls cancel() finds nobody left to end
  // twice.
  for (const Handle<Node>& claimant : std::exchange(claimants_, {})) deliver(claimant, phase);
}

void TouchDispatcher::capture(const Node& dragger) {
  const auto unrelated = [&](const Handle<Node>& node) {
    return node && !node->isDescendantOf(&dragger) && !dragger.isDescendantOf(node.get());
  };
  // Stable, so that the remaining claimants stay front first. Dead handles fall among the losers,
  // where deliver() ignores them.
  const auto firstLoser = std::stable_partition(claimants_.begin(), claimants_.end(), unrelated);
  const std::vector losers(firstLoser, claimants_.end());
  claimants_.erase(firstLoser, claimants_.end());
  for (const Handle<Node>& loser : losers) deliver(loser, TouchPhase::Cancelled);
}

void TouchDispatcher::deliver(const Handle<Node>& claimant, TouchPhase phase) {
  if (claimant) runProtected("a touch", [&] { claimant->followTouch(phase, touch_); });
}

void TouchDispatcher::wheel(Vec2 position, float notches) {
  if (pressed_) return;
  const Node* cover = nullptr;
  for (const Handle<Node>& node : candidatesAt(position)) {
    // Behind a covering widget only its ancestors may scroll, so a list still scrolls under its
    // own button but not under an unrelated panel.
    if (!node || (cover && !cover->isDescendantOf(node.get()))) continue;
    if (node->scrollByWheel(position, notches)) return;
    const auto* widget = dynamic_cast<const Widget*>(node.get());
    if (!cover && widget && widget->swallowsTouchAt(position)) cover = widget;
  }
}

}  // namespace parlour
