#pragma once

#include <array>
#include <map>

#include "standin/core/Day.h"

namespace parlour::standin {

// What a player has done that the tasks and activities count: `account.state<Deeds>()`. The activities read all that
// the account has ever done; the daily tasks and the lucky wheel read the day's.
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
    int fishCaught = 0;
    int spins = 0;  // of the lucky wheel
    std::map<int, Play> games;

    // At the free tables of any game, which the lucky wheel counts.
    int freeHands() const {
      int count = 0;
      for (const auto& [game, play] : games) count += play.freeHands;
      return count;
    }
  };

  // The game that a kind belongs to.
  static int gameOf(int kind) { return kind == 199 ? 200 : kind == 202 || kind == 205 ? 201 : kind; }

  // The tally of the day given (`Standin::today`).
  Tally& of(Day day) { return today_.on(day); }
  // Counts a deed done on the day given, in the day's tally and in `ever`.
  template <class Count>
  void add(Day day, Count count) {
    count(ever);
    count(of(day));
  }

  Tally ever;

 private:
  Daily<Tally> today_;
};

}  // namespace parlour::standin
