#pragma once

#include "client/app/Game/fish2d/rules/FishPath.h"

namespace parlour::fish {

// Rises with every release of new path files, which makes each device read them once more.
inline constexpr int FISH_PATH_VERSION = 100000;

// Holds the paths that fish swim along. It reads their 435 files once for each version, and afterwards five texts from
// the key-value store.
class FishPathManager {
 public:
  void init_paths(int version);
  bool initialised() const { return !fishPath_.empty(); }
  // Null for a kind or id that does not exist.
  const FishPath* get_paths(int id, int kind) const;

 private:
  // By kind, then id.
  std::vector<std::vector<FishPath>> fishPath_;
};

}  // namespace parlour::fish
