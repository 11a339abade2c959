#pragma once

#include "standin/Standin.h"

namespace parlour::standin {

// Tells players their balances and what is in their backpacks, and what each prop is.
class Wallet : public Area {
 public:
  explicit Wallet(Standin& owner);

  // For a change that the client does not ask about by itself. The balances go over the game link if the player
  // has one.
  void pushBalances(const Account& account);
  void pushBackpack(const Account& account);
  // Grants a reward and pushes what it changed.
  void pay(Account& account, const Reward& reward);

  void sendPropList(Peer& peer);
};

}  // namespace parlour::standin
