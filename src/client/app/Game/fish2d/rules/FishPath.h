#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"

namespace parlour::fish {

struct Move_Point {
  // In the server's field.
  Vec2 position_;
  // 360 minus the fish's rotation.
  float angle_ = 0;

  bool operator==(const Move_Point&) const = default;
};

using FishPath = std::vector<Move_Point>;

struct PathKind {
  std::string_view folder;
  std::string_view storeKey;
  int count;
};

// By `path_type_`.
inline constexpr std::array<PathKind, 5> kPathKinds = {{{"small", "FISH_PATH_SMALL", 217},
                                                        {"big", "FISH_PATH_BIG", 130},
                                                        {"huge", "FISH_PATH_HUGE", 62},
                                                        {"special", "FISH_PATH_SPECIAL", 24},
                                                        {"scene", "FISH_PATH_SCENE", 2}}};

// Descrambles a path file. A point that is not three numbers is skipped.
FishPath parsePathFile(std::string bytes, int key);

// The path shifted, and turned upside down for a player whose table is shown mirrored.
FishPath placePath(FishPath path, Vec2 offset, bool flip);

// The point `progress` stretches along a path that is not empty.
Move_Point pointAlong(const FishPath& path, double progress);

}  // namespace parlour::fish
