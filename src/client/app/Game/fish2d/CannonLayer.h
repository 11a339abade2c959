#pragma once

#include "client/app/Game/fish2d/Cannon.h"

namespace parlour::fish {

// The four cannons. It seats and unseats them, mirrors the table for a player at an upper chair, and aims the player's
// own cannon at his finger.
class CannonLayer : public Node {
 public:
  // `toFire` is called at the beginning of every touch.
  CannonLayer(GameFrame& table, std::function<void()> toFire);

  void loadUI(Node& root);
  // Null for a chair outside the table.
  Cannon* getCannon(std::int64_t chair) const;
  Cannon* getMyCannon() const { return getCannon(table_.m_myChairId); }

  // Before the first snapshot the seats are not loaded: comings and goings wait for `seatLateComers`.
  void enter(int chair);
  void leave(int chair);
  // Applies, in their order, the comings and goings that came before the seats were loaded.
  void seatLateComers();

  // Applies a shot to its cannon. `local` is the player's own shot as he fires it, as opposed to its echo.
  void bulletSend(Cannon& cannon, Gold multiple, double radians, Gold gold, bool local);
  // Applies a multiple that the server has confirmed.
  void changeMultiple(std::int64_t chair, Gold multiple);
  void releaseLocksOn(int fishId);

 private:
  void beginTouch(Vec2 point);
  void aimAt(Vec2 point);

  GameFrame& table_;
  std::function<void()> toFire_;
  std::array<Cannon*, GAME_PLAYER> m_cannonList{};
  bool loaded_ = false;
  bool exchanged_ = false;
  // Chairs, and whether their users came or went.
  std::vector<std::pair<int, bool>> waiting_;
};

}  // namespace parlour::fish
