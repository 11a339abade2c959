#pragma once

#include <vector>

#include "standin/Standin.h"

namespace parlour::standin {

class Table;

// The free treasure contest. Its rounds are counted from the stand-in's start, so that one is running when a player
// arrives. The regulars have made-up points, a person earns them at the free Sichuan tables, and no prize is paid.
class Treasure : public Area {
 public:
  struct Round {
    std::int64_t start, end;
  };

  explicit Treasure(Standin& owner);

  bool open = true;
  std::vector<Round> rounds;  // their ids are their positions, from 1

 private:
  enum State { kNotStarted = 1, kRunning, kEnded };

  State stateOf(const Round& round) const;
  void sendRounds(Peer& peer) const;
  void sendRanking(Peer& peer, std::uint32_t roundId) const;
  void scoreHand(Table& table);
};

}  // namespace parlour::standin
