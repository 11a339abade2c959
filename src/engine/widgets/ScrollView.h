#pragma once

#include "engine/widgets/Panel.h"

namespace parlour {

enum class Direction { Vertical, Horizontal };

// A window onto larger content that the finger drags, with inertia and bounce. Its children are the content, placed
// from the content's bottom left. A drag that begins on a child scrolls the view and cancels the child's tap.
class ScrollView : public Panel {
 public:
  explicit ScrollView(Size size = {}, Direction direction = Direction::Vertical);

  Direction direction() const { return direction_; }
  void setBounce(bool bounce) { bounce_ = bounce; }
  Size innerSize() const { return innerSize_; }
  // Never smaller than the view. The distance scrolled from the start (top or left) is kept where it can be.
  void setInnerSize(Size size);
  void setSize(Size size) override;

  // Where the content's bottom left is in the view. Vertically that is view height minus content height at the start
  // and 0 at the end; horizontally 0 at the start.
  Vec2 contentOffset() const { return childOffset(); }
  // Not cut to the ends. With `seconds` it glides there.
  void setContentOffset(Vec2 offset, double seconds = 0);
  // 0 is the start, 100 the end.
  void scrollToPercent(float percent, double seconds = 0);
  void scrollToStart(double seconds = 0) { scrollToPercent(0, seconds); }
  void scrollToEnd(double seconds = 0) { scrollToPercent(100, seconds); }

  // The distance from the start, which is negative or above `scrollRange` while pulled past an end.
  float scrolled() const { return scrolledAt(contentOffset()); }
  float scrollRange() const;
  void scrollTo(float distance, double seconds = 0) { setContentOffset(offsetAt(distance), seconds); }

  // Whether the finger is down on the view, and whether it has dragged it since.
  bool dragging() const { return held_; }
  bool touchMoved() const { return held_ && moved_; }
  // Called on every change of the offset, whatever caused it.
  void onScroll(std::function<void()> handler) { onScroll_ = std::move(handler); }
  // Called when the finger lifts after a drag, before the content moves on.
  void onDragEnd(std::function<void()> handler) { onDragEnd_ = std::move(handler); }

 protected:
  std::unique_ptr<Node> copy() const override { return std::make_unique<ScrollView>(*this); }
  void react(TouchPhase phase, const Touch& touch) override;
  bool watchesDescendants() const override { return true; }
  bool scrollByWheel(Vec2 world, float notches) override;

  virtual void offsetChanged() {}
  // Takes over from the finger, which moved at `velocity` points a second towards the end.
  virtual void settle(float velocity);
  // Sets the content's size as it is, even smaller than the view.
  void resizeContent(Size size);
  bool vertical() const { return direction_ == Direction::Vertical; }
  float along(Size size) const { return vertical() ? size.height : size.width; }
  // The place of an item's bottom left that begins `start` from the content's start and is `length` long.
  Vec2 itemOrigin(float start, float length) const;

 private:
  float scrolledAt(Vec2 offset) const;
  Vec2 offsetAt(float distance) const;
  float overshoot() const;
  void applyOffset(Vec2 offset);
  void drag(const Touch& touch);
  void release();
  void coast(float velocity);

  Direction direction_;
  Size innerSize_;
  bool bounce_ = true;
  bool held_ = false;
  bool moved_ = false;
  // The finger's recent steps, as time and distance.
  std::vector<std::pair<double, float>> steps_;
  Callback<> onScroll_;
  Callback<> onDragEnd_;
};

}  // namespace parlour
