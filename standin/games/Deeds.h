#pragma once

namespace parlour::standin {

// What a player has done that tasks and activities count, besides hands and wins: `account.state<Deeds>()`.
struct Deeds {
  int matchesPlayed = 0, matchesWon = 0;
  int privateHands = 0;
  int freeHands = 0;  // at the free tables, which the lucky wheel's tasks count too
  int fishCaught = 0;
};

}  // namespace parlour::standin
