/*
 * Turns the finger's place along the track into a whole percentage and draws track, bar and thumb
 * from it. `react` stores the value through `setPercent`, and `draw` reads it back.
 */
#include "engine/widgets/Slider.h"

#include <algorithm>

#include "engine/Checked.h"
#include "engine/render/DrawList.h"

namespace parlour {

Slider::Slider(std::string_view track, std::string_view bar, std::string_view thumb)
    : LoadingBar(track), bar_(frameOrNone(bar)), thumb_(frameOrNone(thumb)) {
  setTouchEnabled(true);
  setPercent(0);
}

Rect Slider::touchArea() const {
  const Size thumb = thumb_ ? thumb_->size : Size();
  // The area grows by half a thumb at both ends: a 40 by 60 thumb on a 200 by 20 track gives {-20,
  // -20, 240, 60}.
  const float tall = std::max(height(), thumb.height);
  return {-thumb.width / 2, (height() - tall) / 2, width() + thumb.width, tall};
}

void Slider::draw(DrawList& list, const Brush& brush) {
  drawFrame(list, brush, frame());
  drawBar(list, brush, bar_);
  if (!thumb_) return;
  const Vec2 corner = Vec2(width() * percent() / 100, height() / 2) - thumb_->size.center();
  list.picture(brush, *thumb_, {corner.x, corner.y, thumb_->size.width, thumb_->size.height});
}

void Slider::react(TouchPhase phase, const Touch& touch) {
  // A release reports the last percentage set; its own position is not read.
  if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) return onRelease_(static_cast<int>(percent()));
  const float before = percent();
  setPercent(std::round(static_cast<float>(divideOr(toLocal(touch.position).x, width())) * 100));
  if (percent() != before) onChange_(static_cast<int>(percent()));
}

}  // namespace parlour
