#pragma once

#include "standin/Standin.h"

namespace parlour::standin {

// The packages of room cards, match tickets and gold that money buys, by a pre-paid order or a store receipt.
class Recharge : public Area {
 public:
  struct Gear {
    int id;
    Currency currency;
    std::int64_t amount, bonus;
    int yuan;
  };

  // Tells a player that what he paid for has arrived.
  static constexpr Command kCredited{20, 201};

  explicit Recharge(Standin& owner);

  std::vector<Gear> gears;

 private:
  // Refuses the request when its `recharge_gear_id` names none.
  Gear named(const HttpCall& call) const;
  void credit(Account& account, const Gear& gear);
};

}  // namespace parlour::standin
