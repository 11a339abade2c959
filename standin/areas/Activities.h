#pragma once

#include <set>

#include "standin/Standin.h"

namespace parlour::standin {

// The activity centre's list, the lobby's activity buttons, the battle activity, the lucky wheel, and the newbie and
// first-recharge gifts.
class Activities : public Area {
 public:
  // What a player has had of the activities. The games and first places that they count are read from the account.
  struct Progress {
    std::set<int> joinClaimed, firstClaimed;  // tiers, from 1
    int arrow = 1;
    int giftStage = 0;  // -1 once all have been bought
    bool newbieGiftDue = false;
  };

  explicit Activities(Standin& owner);

  void showButton(const Account& account, int activityType, bool shown);

  // Shown at logon, by activity type; the first-recharge gift follows its stage.
  std::map<int, bool> buttons = {{12, true}, {13, true}, {14, true}, {15, true}, {21, true}, {22, true}, {23, true}};

 private:
  void greet(Account& account);
  void sendParameters(Peer& peer) const;
  void claimTier(Peer& peer, const Json& tiers);
  void spin(Peer& peer);
  void pushRedPoints(Account& account);
  void pushGiftStage(Account& account);
  Json giveNewbieGift(Account& account);
  Json orderGift(const HttpCall& call);
  Json centreList();

  Random luck_;
  std::int64_t openedAt_;
};

}  // namespace parlour::standin
