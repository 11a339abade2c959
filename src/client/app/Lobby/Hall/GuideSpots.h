#pragma once

#include <array>

#include "engine/Geometry.h"

namespace parlour::hall {

// What the game lobby tells its guide: where the free-table, match, create and join entries are on the screen, and
// then the record, mail, task and activity buttons.
struct GuideSpots {
  static constexpr int kEntries = 4;
  static constexpr int kCount = 8;

  std::array<Vec2, kCount> guidePos;
};

}  // namespace parlour::hall
