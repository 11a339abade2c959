#pragma once

#include "standin/games/Tables.h"

namespace parlour::standin {

// What a player's hands at the free tables have earned on the lucky wheel: `account.state<WheelProgress>()`.
struct WheelProgress {
  static constexpr int kHandsPerDraw = 3;

  int draws = 1;
  int handsToNext = kHandsPerDraw;
};

// Tables where a player is matched with bots for a single hand, played for gold beans. Every further hand is a new
// match.
class FreeTables : public Area, private Venue {
 public:
  explicit FreeTables(Standin& owner);

  void sendWheelProgress(Account& account);

  double secondsToMatch = 2;

 private:
  void welcome(Account& account, const Room& room) override;
  void sitDown(Account& account, const Room& room, const SitDown& request) override;
  void standUp(Account& account, const Room& room) override;
  void withdraw(Account& account, const Room& room) override;
  void ready(Table& table, int chair) override;
  void wentOffline(Table& table, int chair) override;

  void match(Account& account, const Room& room, bool openCards);
  void afterHand(Table& table, Account& account);

  Tables& tables_ = standin.area<Tables>();
  std::map<UserId, Owner> searches_;
};

}  // namespace parlour::standin
