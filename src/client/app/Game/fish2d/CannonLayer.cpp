/*
 * Seats the cannons and passes touches and shots on to them. The cannons exist from construction,
 * but their widgets only after `loadUI`; until then `enter` and `leave` queue the changes, which
 * `seatLateComers` replays once the seats are loaded. A touch aims the player's cannon or picks
 * its fish, then calls `toFire_`.
 */
#include "client/app/Game/fish2d/CannonLayer.h"

#include "engine/Checked.h"

namespace parlour::fish {

CannonLayer::CannonLayer(GameFrame& table, std::function<void()> toFire) : table_(table), toFire_(std::move(toFire)) {
  for (int chair = 0; chair < GAME_PLAYER; ++chair) m_cannonList[chair] = add<Cannon>(table, chair);
  const auto began = [this](const Touch& touch) {
    beginTouch(toLocal(touch.position));
    return true;
  };
  const auto moved = [this](const Touch& touch) {
    // During automatic locking the lock steers the bow, so dragging must not.
    if (!table_.autoLocking()) aimAt(toLocal(touch.position));
  };
  const auto lifted = [this](const Touch&) { table_.m_isFingerPressed = false; };
  setTouchListener({began, moved, lifted, lifted});
}

void CannonLayer::loadUI(Node& root) {
  for (Cannon* cannon : m_cannonList) cannon->loadUI(root);
  loaded_ = true;
}

Cannon* CannonLayer::getCannon(std::int64_t chair) const { return valueAt(m_cannonList, chair); }

void CannonLayer::enter(int chair) {
  Cannon* cannon = getCannon(chair);
  if (!cannon) return;
  if (!loaded_) {
    waiting_.emplace_back(chair, true);
    return;
  }
  const bool own = chair == table_.m_myChairId;
  // `exchanged_` tells whether the seats are swapped now. They trade places only when that differs
  // from what the table needs, so entering again does not swap them back.
  if (own && std::exchange(exchanged_, table_.mirrored()) != table_.mirrored()) {
    m_cannonList[0]->switchUI(*m_cannonList[3]);
    m_cannonList[1]->switchUI(*m_cannonList[2]);
  }
  // Must precede `showCannon`, which reads it to decide whether to show the player's marker.
  cannon->setIsMe(own);
  cannon->showCannon(true);
  cannon->setViewChairId(table_.viewChairOf(chair));
}

void CannonLayer::leave(int chair) {
  Cannon* cannon = getCannon(chair);
  if (!cannon) return;
  if (!loaded_) {
    waiting_.emplace_back(chair, false);
    return;
  }
  cannon->showCannon(false);
  cannon->setViewChairId(chair);
  cannon->cancelLockFish();
  cannon->setIsMe(false);
}

void CannonLayer::seatLateComers() {
  // The list is emptied before the replay, so an entry that has to wait again goes into a fresh
  // list and not the one being walked.
  for (const auto& [chair, came] : std::exchange(waiting_, {})) came ? enter(chair) : leave(chair);
}

void CannonLayer::aimAt(Vec2 point) {
  if (Cannon* cannon = getMyCannon()) cannon->setBowRotation(calcTouchRotate(cannon->getPaotaiPos(), point));
}

void CannonLayer::beginTouch(Vec2 point) {
  Cannon* cannon = getMyCannon();
  if (!cannon) return;
  if (!table_.autoLocking()) {
    aimAt(point);
    table_.m_isFingerPressed = true;
  } else if (FishNode* fish = table_.collisionPosFish(point)) {
    aimAt(point);
    cannon->setLockFish(fish);
    fish->setLock(true, cannon->getChairId());
  } else if (!cannon->isLockFish()) {
    // With automatic locking, a touch beside the fish turns the bow only if no fish is locked;
    // otherwise the lock stays. The shot below is tried in each case.
    aimAt(point);
  }
  toFire_();
}

void CannonLayer::bulletSend(Cannon& cannon, Gold multiple, double radians, Gold gold, bool local) {
  const bool own = &cannon == getMyCannon();
  if (own && !local) return cannon.countEcho(gold);
  cannon.setGold(gold);
  if (!own) cannon.setBowRotation(radians);
  cannon.setCannonMuitle(multiple);
  // The level must not bring its own multiple here, since the shot's has just been set.
  cannon.setCannonLevel(table_.s_gameConfig.getCannonLevelByMriple(multiple), false);
  cannon.fire();
}

void CannonLayer::changeMultiple(std::int64_t chair, Gold multiple) {
  Cannon* cannon = getCannon(chair);
  if (!cannon) return;
  const int level = table_.s_gameConfig.getCannonLevelByMriple(multiple);
  const bool changed = cannon->setCannonLevel(level);
  // The cannon takes the multiple of the level found, not the number received. It is set here as
  // well because `setCannonLevel` skips it when the level is unchanged or the widgets are not
  // bound.
  cannon->setCannonMuitle(table_.s_gameConfig.getCannonMripleByLevel(level));
  if (changed) cannon->playChangeCannonEffect();
}

void CannonLayer::releaseLocksOn(int fishId) {
  for (Cannon* cannon : m_cannonList) {
    if (cannon->getLockFishId() == fishId) cannon->cancelLockFish();
  }
}

}  // namespace parlour::fish
