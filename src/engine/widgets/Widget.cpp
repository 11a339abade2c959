/*
 * Decides whether a widget takes a touch and follows that touch to its end. `claimTouch` settles
 * this once in `tracking_`; later phases go to the widget if it did, and to the `Node` behaviour
 * otherwise. `report` hands each phase to `react` and then to the handler.
 */
#include "engine/widgets/Widget.h"

#include "engine/Stage.h"

namespace parlour {
namespace {

bool enabledWithAncestors(const Node* node) {
  if (!node) return true;
  const auto* widget = dynamic_cast<const Widget*>(node);
  // One disabled widget on the way to the root is enough for false; plain nodes are passed over.
  return (!widget || widget->enabled()) && enabledWithAncestors(node->parent());
}

}  // namespace

void Widget::onTouch(std::function<void(TouchPhase, const Touch&)> handler) {
  onTouch_ = std::move(handler);
  touchEnabled_ = true;
}

void Widget::onTap(std::function<void()> handler) {
  onTouch([handler = std::move(handler)](TouchPhase phase, const Touch&) {
    // `followTouch` turns a release that is no tap into `Cancelled`, so `Ended` alone means a tap.
    if (phase == TouchPhase::Ended && handler) handler();
  });
}

bool Widget::takesTouchAt(Vec2 world) const {
  return touchEnabled_ && !touchArea().empty() && touchArea().contains(toLocal(world)) && enabledWithAncestors(this);
}

const Frame* Widget::frameOrNone(std::string_view image) {
  return image.empty() ? nullptr : stage().resources().frame(image);
}

Node::Claim Widget::claimTouch(const Touch& touch) {
  tracking_ = takesTouchAt(touch.position);
  if (!tracking_) return Node::claimTouch(touch);
  highlighted_ = true;
  // Press feedback shrinks the widget under the finger, which must not make the finger miss it.
  pressedArea_ = worldTransform().bounds(touchArea());
  report(TouchPhase::Began, touch);
  return swallow_ ? Claim::Swallowed : Claim::Shared;
}

void Widget::followTouch(TouchPhase phase, const Touch& touch) {
  if (!tracking_) return Node::followTouch(phase, touch);
  const bool inside = pressedArea_.contains(touch.position) || touchArea().contains(toLocal(touch.position));
  // The highlight goes when the finger slides off, returns when it slides back, and ends with the
  // touch.
  highlighted_ = phase == TouchPhase::Moved && inside;
  // Asked again at the end, as the widget may have been hidden or disabled since the touch began.
  const bool tapped = inside && shown() && enabledWithAncestors(this);
  report(phase == TouchPhase::Ended && !tapped ? TouchPhase::Cancelled : phase, touch);
}

void Widget::report(TouchPhase phase, const Touch& touch) {
  react(phase, touch);
  // `react` may lead to the widget's removal, after which its handler must not run.
  if (alive()) onTouch_(phase, touch);
}

}  // namespace parlour
