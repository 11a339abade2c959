#pragma once

#include "standin/games/Tables.h"
#include "standin/games/mahjong/Hand.h"

namespace parlour::standin {

// Deals Sichuan and Jiangxi mahjong, and holds what a test can set and see of it.
//
//   mahjong.stacks.push_back({.banker = 2, .hands = {{2, mahjong::parseTiles("123456789m 1122s 9p")}}});
class Mahjong : public Area {
 public:
  explicit Mahjong(Standin& owner);

  // The hand at the player's table, or the last one until the next deal. Throws when he has no mahjong table.
  const mahjong::Hand& hand();

  // One is used up by each deal at which somebody is present.
  std::deque<mahjong::Stack> stacks;
  // Idle bots claim nothing, never win, and discard the tile that they have drawn whenever they may.
  bool botsAreIdle = false;
  double secondsToThink = 0.8;  // of a bot or a trustee
  int secondsForATurn = 15;     // of a person; a second discard in a row that he lets pass brings the trustee
};

}  // namespace parlour::standin
