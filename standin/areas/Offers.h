#pragma once

#include <set>

#include "standin/Standin.h"

namespace parlour::standin {

class Table;

// The activities that are pushed as JSON: the three paid offers, the newbie winnings and the timed login reward.
class Offers : public Area {
 public:
  enum Id { kLimitedTime = 17, kReturnGift = 18, kComeback = 19, kNewbieWinnings = 21, kTimedLogin = 22 };

  struct Progress {
    std::int64_t goldWon = 0;       // at the free tables
    std::int64_t goldToReturn = 0;  // while the comeback offer stands
    std::map<int, int> giftsBought = {};
    std::map<Id, std::set<int>> claimed = {};
  };

  explicit Offers(Standin& owner);

  // These two go to a player at a table. The first comes with the day's last relief, the second after a hand that
  // has cost half the player's gold.
  void offerReturnGift(Account& account);
  void offerComeback(Account& account, std::int64_t goldLost);

  // Whether a logon that leads to the lobby is followed by the limited-time gifts.
  bool greetsWithGifts = true;

 private:
  void pushRedPoints(Account& account);
  void onHandEnded(Table& table);
  Json contentOf(Account& account, int id) const;
  // The rewards of the two free activities, each with its `state`.
  Json rewardsOf(Account& account, Id id) const;
  void claim(Peer& peer, int id, int serialNum);
  Json order(const HttpCall& call);

  std::int64_t openedAt_;
};

}  // namespace parlour::standin
