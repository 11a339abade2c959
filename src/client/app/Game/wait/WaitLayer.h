#pragma once

#include "client/app/Game/land/LandConfig.h"
#include "client/packages/mvc/mvc.h"
#include "client/routes/GameControl.h"

namespace parlour::land {

// The waiting table of a private room before its first hand: who is there, the room's number and its rules. Its seats
// stand in the order of the chairs.
class WaitLayer : public ViewBase, public ViewOps {
 public:
  explicit WaitLayer(const NoArgs&);

  // A null user empties the seat. A chair outside the table is ignored.
  void updatePlayer(int chair, const TableUser& user);
  void updateGameRule(const LandConfig& config);
  void updateRoomNumber();

 private:
  void wireButtons();
  void adaptToScreen();

  PersonalTableInfo roomInfo_;
  int myChairID_;
  std::array<bool, GAME_PLAYER> taken_{};
};

inline constexpr Route<NoArgs, WaitLayer> kWaitLayer{"app.Game.wait.WaitLayer"};

}  // namespace parlour::land
