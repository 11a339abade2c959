#pragma once

#include "standin/Standin.h"

namespace parlour::standin {

// Gives a player who has run out of gold beans one of the day's reliefs, in the lobby or at a table.
class Relief : public Area {
 public:
  static constexpr std::int64_t kThreshold = 1000;  // only a player with less gets one
  static constexpr std::int64_t kAmount = 3000;
  static constexpr int kPerDay = 3;

  explicit Relief(Standin& owner);

  static bool isDue(const Account& account) { return account.gold < kThreshold && account.reliefsLeft > 0; }
};

}  // namespace parlour::standin
