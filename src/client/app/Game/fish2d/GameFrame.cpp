/*
 * Answers questions about the shared table state: the player's own switches, and fish by id or by
 * place.
 */
#include "client/app/Game/fish2d/GameFrame.h"

#include "client/app/Game/fish2d/FishNode.h"
#include "engine/Checked.h"

namespace parlour::fish {

bool GameFrame::autoShooting() const { return valueAt(m_autoShoot, m_myChairId); }

bool GameFrame::autoLocking() const { return valueAt(m_autoLock, m_myChairId); }

FishRecord GameFrame::findFish(int id) const {
  const auto entry = m_InViewFishs.find(id);
  return entry == m_InViewFishs.end() ? nullptr : entry->second;
}

// Walks the fish in ascending id, so where several overlap the lowest id wins, whichever is drawn
// on top.
FishNode* GameFrame::collisionPosFish(Vec2 point) const {
  constexpr float kFingertip = 1;
  for (const auto& [id, fish] : m_InViewFishs) {
    if (fish->live_ && fish->node_ && fish->node_->touches(point, kFingertip)) return fish->node_.get();
  }
  return nullptr;
}

}  // namespace parlour::fish
