#pragma once

#include <array>
#include <map>

#include "client/app/Game/fish2d/FishIndex.h"
#include "client/app/Game/fish2d/FishModel.h"
#include "client/app/Game/fish2d/rules/CannonLevels.h"

namespace parlour::fish {

// What the parts of one fishing table share: its levels, its fish, and the player's seat and switches.
struct GameFrame {
  CannonLevels s_gameConfig;
  std::map<int, FishRecord> m_InViewFishs;
  // Where they are, for the bullets. It keeps itself up to date.
  mutable FishIndex m_fishIndex;
  int m_curSceneId = -1;

  int m_myChairId = 0;
  std::uint32_t m_myUserId = 0;
  bool m_isGamePause = false;
  bool m_isFingerPressed = false;
  std::array<bool, GAME_PLAYER> m_autoShoot{};
  std::array<bool, GAME_PLAYER> m_autoLock{};
  // The factor on the interval between two shots.
  double mAutoSpeedMultiple = 1;

  Gold m_SingleGameTotalGold = 0;
  // The player's catches, by fish type.
  std::map<int, int> m_FishDealCountManager;

  // A player at an upper chair sees the table upside down, so that his cannon is at the bottom.
  bool mirrored() const { return isTopRow(m_myChairId); }
  int viewChairOf(int chair) const { return mirrored() ? GAME_PLAYER - 1 - chair : chair; }
  bool autoShooting() const;
  bool autoLocking() const;

  // Null for an id that is not on the books.
  FishRecord findFish(int id) const;
  // The live fish whose hit box holds a point of the field, or null.
  FishNode* collisionPosFish(Vec2 point) const;
};

}  // namespace parlour::fish
