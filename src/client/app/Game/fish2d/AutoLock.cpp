/*
 * Runs the player's automatic fire and fish lock. The switches are kept by chair in the table, the
 * locked fish in the cannon. toLockBigFish picks a target among the fish in view, and switching
 * the lock off releases it. Without an own cannon, no switch or lock changes.
 */
#include "client/app/Game/fish2d/AutoLock.h"

namespace parlour::fish {

void AutoLock::UIInitSetLockFish(Node& fishItemNode) {
  constexpr int kTypeBeforeFirstItem = 11;
  m_canAutoLockFishType.clear();
  int position = 0;
  for (Node* item : fishItemNode.children()) {
    item->setTag(++position);
    item->children().at(0)->setVisible(true);
    // Types follow the order of the items: the first is 12, the second 13.
    m_canAutoLockFishType.insert(kTypeBeforeFirstItem + position);
  }
}

void AutoLock::lockAutoCallback(Kind kind, bool off) {
  Cannon* cannon = cannons_.getMyCannon();
  if (!cannon) return;
  // Any other kind changes the automatic fire alone.
  if (kind == Kind::LockAndFire) toSetAutoLock(*cannon, !off);
  table_.m_autoShoot[cannon->getChairId()] = !off;
}

void AutoLock::restore() {
  if (table_.autoLocking()) lockAutoCallback(Kind::LockAndFire, false);
}

void AutoLock::toSetAutoLock(Cannon& cannon, bool on) {
  table_.m_autoLock[cannon.getChairId()] = on;
  if (on) return;
  if (!cannon.isLockFish()) return cannon.clearLockEffect();
  // Comes before the cancel, while the cannon still knows its fish.
  cannon.getLockFish()->setLock(false, cannon.getChairId());
  cannon.cancelLockFish();
}

void AutoLock::toLockBigFish(int type) {
  const FisModel* best = nullptr;
  for (const auto& [id, fish] : table_.m_InViewFishs) {
    const bool wanted = type <= 0 ? isAuotLockFish(fish->type_) : fish->type_ == type;
    if (!wanted || !fish->live_ || !fish->node_ || fish->node_->isOutWindow()) continue;
    // The highest type number wins; among equals the first one met stays.
    if (!best || fish->type_ > best->type_) best = fish.get();
  }
  Cannon* cannon = cannons_.getMyCannon();
  if (!best || !cannon) return;
  // Frees the old fish first, so that it does not keep this chair's lock.
  if (cannon->isLockFish()) cannon->getLockFish()->setLock(false, cannon->getChairId());
  best->node_->setLock(true, cannon->getChairId());
  cannon->setLockFish(best->node_.get());
}

}  // namespace parlour::fish
