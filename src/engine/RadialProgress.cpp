/*
 * Draws the sprite's picture as a fan of triangles about its centre, as far round as the
 * percentage reaches.
 */
#include "engine/RadialProgress.h"

#include <algorithm>

#include "engine/render/DrawList.h"

namespace parlour {
namespace {

// Where the clock's hand meets the edge of the unit square.
Vec2 edgePoint(float degrees) {
  const Vec2 hand{std::sin(toRadians(degrees)), std::cos(toRadians(degrees))};
  // The longer component becomes 0.5: 45 degrees gives (1, 1), 90 gives (1, 0.5).
  return Vec2(0.5, 0.5) + hand / (2 * std::max(std::abs(hand.x), std::abs(hand.y)));
}

}  // namespace

// NaN fails the comparison and becomes 0 too.
void RadialProgress::setPercent(float percent) { percent_ = percent > 0 ? std::min(percent, 100.f) : 0; }

Action RadialProgress::sweep(double seconds, float from, float to) {
  return act::tween(seconds, guarded(this, [this, from, to](float share) { setPercent(mix(from, to, share)); }));
}

void RadialProgress::draw(DrawList& list, const Brush& brush) {
  // A triangle spanning a corner would cut it off, so each stops there at the latest: 30 percent
  // is 108 degrees, drawn as 0-45, 45-90 and 90-108.
  constexpr float kToCorner = 45;
  if (!frame()) return;
  const float swept = percent_ * 3.6f;
  const float way = reversed_ ? -1 : 1;
  for (int sector = 0; static_cast<float>(sector) * kToCorner < swept; ++sector) {
    const float from = static_cast<float>(sector) * kToCorner;
    const float to = std::min(from + kToCorner, swept);
    list.triangle(brush, *frame(), bounds(), {Vec2(0.5, 0.5), edgePoint(way * from), edgePoint(way * to)});
  }
}

}  // namespace parlour
