/*
 * Scrolls a panel's children along one axis by moving their shared offset. Positions are reckoned
 * as a distance from the start, between 0 and the scroll range, and converted to and from offsets.
 * A touch passes through dragging to its release, which measures the speed and lets the content
 * spring back, coast or rest. Glides share one tag, so a new touch or a newly set offset stops
 * them.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>

#include "engine/Stage.h"

namespace parlour {
namespace {

// The tag of whatever moves the content while the finger is up.
constexpr int kMotion = -2;
// A finger that moves less than this is still tapping.
constexpr float kDragThreshold = 10;
constexpr float kPullResistance = 0.5f;
// The speed at release is taken over this long.
constexpr double kSpeedWindow = 0.1;
constexpr float kSlowestCoast = 60;
constexpr float kFastestCoast = 5000;
constexpr float kBraking = 4000;
constexpr float kFarthestCoastPastEnd = 40;
constexpr double kSpringSeconds = 0.25;
constexpr float kWheelStep = 70;

// Starts at twice the average speed and ends at rest; the duration of a coast relies on that
// factor of 2.
float slowingDown(float time) { return time * (2 - time); }

}  // namespace

ScrollView::ScrollView(Size size, Direction direction) : Panel(size), direction_(direction), innerSize_(size) {
  setClipping(true);
  setTouchEnabled(true);
}

void ScrollView::setSize(Size size) {
  // The distance is read before the resize and converted back after it, because the same vertical
  // offset means another distance once the height has changed.
  const float distance = scrolled();
  Panel::setSize(size);
  setChildOffset(offsetAt(distance));
  setInnerSize(innerSize_);
  childrenChanged();
}

void ScrollView::setInnerSize(Size size) {
  // Content is never smaller than the view, so short content has a scroll range of 0 and stays at
  // the top.
  size = {std::max(size.width, width()), std::max(size.height, height())};
  // A list sets its inner size on each draw, and without this return that would stop a running
  // glide every time.
  if (size == innerSize_) return;
  const float distance = scrolled();
  resizeContent(size);
  applyOffset(offsetAt(std::clamp(distance, 0.f, scrollRange())));
}

void ScrollView::resizeContent(Size size) {
  stopActionByTag(kMotion);
  innerSize_ = size;
}

float ScrollView::scrollRange() const { return std::max(along(innerSize_) - along(size()), 0.f); }

float ScrollView::scrolledAt(Vec2 offset) const {
  return vertical() ? offset.y + innerSize_.height - height() : -offset.x;
}

// With y pointing up, a view 400 high over content of 1000 shows the top at an offset of -600 and
// the end at 0.
Vec2 ScrollView::offsetAt(float distance) const {
  const float topAligned = height() - innerSize_.height;
  return vertical() ? Vec2(0, topAligned + distance) : Vec2(-distance, topAligned);
}

// Gives the item's bottom left corner: in content 1000 high, an item of 50 that starts at 100 lies
// at y 850.
Vec2 ScrollView::itemOrigin(float start, float length) const {
  return vertical() ? Vec2(0, innerSize_.height - start - length) : Vec2(start, 0);
}

float ScrollView::overshoot() const { return scrolled() - std::clamp(scrolled(), 0.f, scrollRange()); }

void ScrollView::setContentOffset(Vec2 offset, double seconds) {
  stopActionByTag(kMotion);
  if (seconds <= 0) return applyOffset(offset);
  const auto glide = [this, from = contentOffset(), offset](float share) { applyOffset(mix(from, offset, share)); };
  runAction(act::tween(seconds, glide, slowingDown), kMotion);
}

void ScrollView::scrollToPercent(float percent, double seconds) {
  scrollTo(percent > 0 ? scrollRange() * std::min(percent, 100.f) / 100 : 0, seconds);
}

void ScrollView::applyOffset(Vec2 offset) {
  setChildOffset(offset);
  offsetChanged();
  onScroll_();
}

void ScrollView::react(TouchPhase phase, const Touch& touch) {
  if (phase == TouchPhase::Moved) return drag(touch);
  // Whatever is neither a start nor a move ends the drag, so a cancelled touch also lets the
  // content settle.
  if (phase != TouchPhase::Began) return release();
  stopActionByTag(kMotion);
  steps_.clear();
  held_ = true;
  moved_ = false;
}

void ScrollView::drag(const Touch& touch) {
  const auto towardsEnd = [&](Vec2 from) {
    // Both points are converted before they are subtracted, so the way is measured in the view's
    // own units even when it is scaled.
    const Vec2 way = toLocal(touch.position) - toLocal(from);
    return vertical() ? way.y : -way.x;
  };
  // The first step is measured from where the touch began, so the content catches up with the
  // finger once the threshold is passed.
  const float step = towardsEnd(moved_ ? touch.previous : touch.start);
  if (!moved_) {
    if (std::abs(step) < kDragThreshold) return;
    moved_ = true;
    stage().touches().capture(*this);
  }
  steps_.emplace_back(stage().scheduler().now(), step);

  // Past an end, the content follows only part of the finger's way.
  const float finger = scrolled() - overshoot() + overshoot() / kPullResistance + step;
  // The overshoot is turned back into finger travel before the step is added. With a range of 300
  // and the content at 320, the 20 stand for 40; a step of 10 makes 350, and the content goes to
  // 300 + 50 * 0.5 = 325.
  const float within = std::clamp(finger, 0.f, scrollRange());
  applyOffset(offsetAt(within + (bounce_ ? (finger - within) * kPullResistance : 0)));
}

void ScrollView::release() {
  float recent = 0;
  for (const auto& [time, step] : std::exchange(steps_, {})) {
    // Older steps do not count, so a finger that rests before it lifts gives no speed; 40 points
    // within the window give 400 a second.
    if (stage().scheduler().now() - time < kSpeedWindow) recent += step;
  }
  held_ = false;
  if (moved_) onDragEnd_();
  // The touch stopped all motion when it began, so a motion found here was started since, perhaps
  // by the drag handler, and takes precedence.
  if (!hasAction(kMotion)) settle(recent / static_cast<float>(kSpeedWindow));
}

void ScrollView::settle(float velocity) {
  // Springing back from past an end comes first, and the speed is then dropped.
  if (std::abs(overshoot()) > 0.01f) return scrollTo(scrolled() - overshoot(), kSpringSeconds);
  if (std::abs(velocity) >= kSlowestCoast) coast(std::clamp(velocity, -kFastestCoast, kFastestCoast));
}

void ScrollView::coast(float velocity) {
  const float slack = bounce_ ? kFarthestCoastPastEnd : 0;
  const float from = scrolled();
  // At 2000 a second the content goes 2000 * 2000 / 8000 = 500 points in 2 * 500 / 2000 = 0.5
  // seconds, setting off at the finger's speed. A coast cut short at an end sets off just as fast
  // but takes less time. `settle` passes on speeds of at least 60, so the division by the speed is
  // defined.
  const float to = std::clamp(from + velocity * std::abs(velocity) / (2 * kBraking), -slack, scrollRange() + slack);
  const auto glide = [this, from, to](float share) { applyOffset(offsetAt(mix(from, to, share))); };
  // The closing `settle` pulls back a coast that ran past an end.
  runAction(
      act::sequence({act::tween(2 * (to - from) / velocity, glide, slowingDown), act::call([this] { settle(0); })}),
      kMotion);
}

bool ScrollView::scrollByWheel(Vec2 world, float notches) {
  if (!takesTouchAt(world)) return false;
  // Positive notches lead towards the start, and the wheel never pulls past an end.
  scrollTo(std::clamp(scrolled() - notches * kWheelStep, 0.f, scrollRange()));
  return true;
}

}  // namespace parlour
