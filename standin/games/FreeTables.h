#pragma once

#include <algorithm>
#include <array>

#include "standin/games/Deeds.h"
#include "standin/games/Tables.h"

namespace parlour::standin {

// The lucky wheel of a day, whose draws the day's hands at the free tables earn, one at each goal. Its draws are all
// earned at the last goal, and the wheel begins again the next day.
struct Wheel {
  static constexpr std::array kGoals{3, 6, 9};

  explicit Wheel(const Deeds::Tally& day) : hands(day.freeHands()), spins(day.spins) {}
  // The account's wheel of the stand-in's day.
  static Wheel today(const Standin& standin, Account& account) {
    return Wheel(account.state<Deeds>().of(standin.today()));
  }

  int earned() const {
    return static_cast<int>(std::ranges::count_if(kGoals, [&](int goal) { return hands >= goal; }));
  }
  int left() const { return earned() - spins; }
  // 0 once the last goal has been reached.
  int handsToNext() const {
    const auto next = std::ranges::find_if(kGoals, [&](int goal) { return hands < goal; });
    return next == kGoals.end() ? 0 : *next - hands;
  }

  int hands, spins;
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
