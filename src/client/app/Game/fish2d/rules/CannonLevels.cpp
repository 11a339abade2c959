/*
 * Looks up cannon levels by multiple and the reverse, turning levels from 1 into list places from
 * 0.
 */
#include "client/app/Game/fish2d/rules/CannonLevels.h"

#include "engine/Checked.h"

namespace parlour::fish {

// With multiples 10, 20 and 30, 20 gives level 2. If two levels share a multiple, the lower one is
// returned.
int CannonLevels::getCannonLevelByMriple(Gold multiple) const {
  for (int index = 0; index < countWithin(cannon_mulriple_, mulriple_count_); ++index) {
    if (cannon_mulriple_[index] == multiple) return index + 1;
  }
  return 0;
}

Gold CannonLevels::getCannonMripleByLevel(int level) const { return valueAt(cannon_mulriple_, indexOf(level)); }

std::optional<CannonLevels::Bullet> CannonLevels::getBulletConfig(int level) const {
  const Bullet* config = elementAt(bullet_config_, indexOf(level));
  return config ? std::optional(*config) : std::nullopt;
}

}  // namespace parlour::fish
