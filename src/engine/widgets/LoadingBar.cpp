/*
 * Draws a picture up to a percentage of the width, narrowing the drawn box and, for a plain
 * picture, the part of the texture with it.
 */
#include "engine/widgets/LoadingBar.h"

#include <algorithm>

#include "engine/render/DrawList.h"

namespace parlour {

// NaN fails the comparison and becomes 0, as negative values do.
void LoadingBar::setPercent(float percent) { percent_ = percent > 0 ? std::min(percent, 100.f) : 0; }

void LoadingBar::drawBar(DrawList& list, const Brush& brush, const Frame* bar) const {
  if (!bar) return;
  Frame shown = *bar;
  // At 25, a plain picture shows its first quarter undistorted, while a sliced one keeps its full
  // texture area and so its right end.
  if (!shown.slice) shown.uv.width *= percent_ / 100;
  list.stretched(brush, shown, {0, 0, width() * percent_ / 100, height()});
}

}  // namespace parlour
