#pragma once

#include <set>

#include "client/app/Game/fish2d/CannonLayer.h"

namespace parlour::fish {

// The player's automatic lock and automatic fire. The switches outlast a reconnection.
class AutoLock {
 public:
  enum class Kind { LockAndFire = 1, Fire = 2 };

  AutoLock(GameFrame& table, CannonLayer& cannons) : table_(table), cannons_(cannons) {}

  // Each item of the lock settings stands for one fish type, from 12 up; all start ticked.
  void UIInitSetLockFish(Node& fishItemNode);
  void lockAutoCallback(Kind kind, bool off);
  // Applies the switches again after a snapshot.
  void restore();
  // Locks the fish of the highest type in sight: of any lockable type, or of the one given.
  void toLockBigFish(int type = -1);
  bool isAuotLockFish(int type) const { return type == BOSS_FISH || m_canAutoLockFishType.contains(type); }

 private:
  void toSetAutoLock(Cannon& cannon, bool on);

  GameFrame& table_;
  CannonLayer& cannons_;
  std::set<int> m_canAutoLockFishType;
};

}  // namespace parlour::fish
