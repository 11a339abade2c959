#pragma once

#include "engine/Callback.h"
#include "engine/Frame.h"
#include "engine/Node.h"

namespace parlour {

// A node that can take the touches that begin inside its box.
class Widget : public Node {
 public:
  Widget() { setAnchor({0.5, 0.5}); }
  Widget(const Widget&) = default;

  // A widget has one touch handler, which both of these replace. Setting one enables touches.
  void onTouch(std::function<void(TouchPhase, const Touch&)> handler);
  void onTap(std::function<void()> handler);

  bool touchEnabled() const { return touchEnabled_; }
  void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
  // A widget that does not swallow lets its touches through to what lies beneath as well.
  void setSwallowTouches(bool swallow) { swallow_ = swallow; }
  // A disabled widget takes no touches, and neither do the widgets below it. Its looks do not change.
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }
  // Whether the finger is down on it.
  bool highlighted() const { return highlighted_; }
  bool swallowsTouchAt(Vec2 world) const { return swallow_ && takesTouchAt(world); }

 protected:
  std::unique_ptr<Node> copy() const override { return std::make_unique<Widget>(*this); }
  Claim claimTouch(const Touch& touch) override;
  void followTouch(TouchPhase phase, const Touch& touch) override;
  // The widget's own reaction, which comes before the handler's.
  virtual void react(TouchPhase, const Touch&) {}
  virtual Rect touchArea() const { return bounds(); }
  bool takesTouchAt(Vec2 world) const;
  // Null for an empty name, and with a log line for an unknown one.
  static const Frame* frameOrNone(std::string_view image);

 private:
  void report(TouchPhase phase, const Touch& touch);

  Callback<TouchPhase, const Touch&> onTouch_;
  Rect pressedArea_;
  bool touchEnabled_ = false;
  bool swallow_ = true;
  bool enabled_ = true;
  bool highlighted_ = false;
  bool tracking_ = false;
};

}  // namespace parlour
