#pragma once

#include <optional>
#include <vector>

#include "client/app/Game/fish2d/rules/Fish2dTools.h"

namespace parlour::fish {

// What a table's cannons cost and do at each level. Levels count from 1; one outside the table stands for the first.
struct CannonLevels {
  struct Bullet {
    int speed = 0;          // points a second
    int fire_interval = 0;  // milliseconds
  };

  int mulriple_count_ = 0;
  std::vector<Gold> cannon_mulriple_;
  std::vector<Bullet> bullet_config_;

  int getCannonMaxLevel() const { return mulriple_count_; }
  // 0 for a multiple that no level has.
  int getCannonLevelByMriple(Gold multiple) const;
  Gold getCannonMripleByLevel(int level) const;
  std::optional<Bullet> getBulletConfig(int level) const;
  // These wrap round.
  int levelAbove(int level) const { return level + 1 > mulriple_count_ ? 1 : level + 1; }
  int levelBelow(int level) const { return level - 1 <= 0 ? mulriple_count_ : level - 1; }

 private:
  int indexOf(int level) const { return inRange(level, 1, mulriple_count_) ? level - 1 : 0; }
};

// Which of the three looks, 0 to 2, a level's cannon, bullet and net have.
constexpr int getCannonTypeByLevel(int level) { return (level > 3) + (level > 6); }

}  // namespace parlour::fish
