#pragma once

#include <vector>

#include "standin/Standin.h"

namespace parlour::standin {

// The free treasure contest. Its rounds are counted from the stand-in's start, so that one is running when a player
// arrives.
class Treasure : public Area {
 public:
  struct Round {
    std::int64_t start, end;
  };

  explicit Treasure(Standin& owner);

  bool open = true;
  std::vector<Round> rounds;  // their ids are their positions, from 1

 private:
  void sendRounds(Peer& peer) const;
};

}  // namespace parlour::standin
