#pragma once

#include <array>
#include <map>

namespace parlour::standin {

// What a player has done that the tasks and activities count: `account.state<Deeds>()`. The activities read all that
// the account has ever done; the daily tasks and the lucky wheel read the day's, which starts again at each local
// midnight of the stand-in's clock.
struct Deeds {
  // Of one game, as the tasks name it: 200 for Dou Di Zhu of either kind, 201 for mahjong of every kind.
  struct Play {
    std::array<int, 24> handsByHour = {};  // by the local hour in which each ended
    int wins = 0;
    int freeHands = 0;  // at the free tables

    // Of those that ended from the first hour given until before the second.
    int hands(int fromHour = 0, int untilHour = 24) const {
      int count = 0;
      for (int hour = fromHour; hour < untilHour; ++hour) count += handsByHour.at(hour);
      return count;
    }
  };
  struct Tally {
    int matchesPlayed = 0, matchesWon = 0;
    int privateHands = 0;
    int freeHands = 0;  // at the free tables of any game, which the lucky wheel counts
    int fishCaught = 0;
    int spins = 0;  // of the lucky wheel
    std::map<int, Play> games;
  };

  // The game that a kind belongs to.
  static int gameOf(int kind) { return kind == 199 ? 200 : kind == 202 || kind == 205 ? 201 : kind; }

  // The tally of the day given (`Standin::today`), which begins at nothing on a new day.
  Tally& of(int day) {
    if (day != today_) {
      tally_ = {};
      today_ = day;
    }
    return tally_;
  }
  // Counts a deed done on the day given, in the day's tally and in `ever`.
  template <class Count>
  void add(int day, Count count) {
    count(ever);
    count(of(day));
  }

  Tally ever;

 private:
  Tally tally_;
  int today_ = 0;
};

}  // namespace parlour::standin
