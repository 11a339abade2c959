/*
 * Tells whether the session is at a match or a free table, and maps chairs to the seats shown and
 * their players.
 */
#include "client/app/Game/mj/TableScene.h"

#include "client/net/AllGameManager.h"

namespace parlour::mj {

bool TableScene::atMatch() const { return !isReplay && AllGameManager->bConnectMatch; }

bool TableScene::atPickup() const { return !isReplay && AllGameManager->bPickup; }

std::vector<int> TableScene::seatsInPlay() const {
  std::vector<int> seats;
  for (int chair = 0; chair < playerCount(); ++chair) {
    if (const int seat = SwitchViewChairID(chair); isSeat(seat)) seats.push_back(seat);
  }
  return seats;
}

MJPlayerNode* TableScene::playerAt(int chair) const {
  const int seat = SwitchViewChairID(chair);
  // The seat is tested first because BySeat throws for a number outside 1 to 4.
  return isSeat(seat) ? player[seat].get() : nullptr;
}

}  // namespace parlour::mj
