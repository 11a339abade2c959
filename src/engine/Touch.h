#pragma once

#include <functional>

#include "engine/Geometry.h"

namespace parlour {

// For a widget, Ended means released inside it; a release outside is Cancelled.
enum class TouchPhase { Began, Moved, Ended, Cancelled };

// The finger, in the logical screen's points.
struct Touch {
  Vec2 position;
  Vec2 previous;
  Vec2 start;

  Vec2 delta() const { return position - previous; }
};

// Hears touches anywhere on the screen, at its node's place in the drawing order.
struct TouchListener {
  // True claims the touch; only then do the other three follow.
  std::function<bool(const Touch&)> began;
  std::function<void(const Touch&)> moved;
  std::function<void(const Touch&)> ended;
  std::function<void(const Touch&)> cancelled;
  // Whether a claimed touch is kept from the nodes beneath.
  bool swallow = false;
};

}  // namespace parlour
