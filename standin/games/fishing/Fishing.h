#pragma once

#include <optional>

#include "standin/Standin.h"

namespace parlour::standin {

// The fishing game. Its members are the switches of a test, and hold for every table.
class Fishing : public Area {
 public:
  explicit Fishing(Standin& owner);

  bool sendsFish = true;
  bool seatsRobot = true;
  // Of any hit; without it, a fish that pays n times the bullet is caught about once in n.
  std::optional<float> catchChance;
  int secondsPerScene = 120;
  // The other skills are counted by the props in the player's backpack.
  int autoFireUses = 9;
};

}  // namespace parlour::standin
