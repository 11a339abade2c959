#pragma once

#include "standin/Standin.h"

namespace parlour::standin {

// The exchange shop: its catalogue, each player's delivery address, and orders that move on by themselves. Nothing is
// ever sent.
class Shop : public Area {
 public:
  struct Good {
    int id;
    int type;  // its tab, from 1 to 4
    std::string name, picture;
    Currency currency;
    int price;
  };

  struct Order {
    Good good;
    std::int64_t placedAt;
  };

  struct Customer {
    std::string address;
    std::vector<Order> orders;  // newest first
  };

  explicit Shop(Standin& owner);

  std::vector<Good> goods;

 private:
  Json describe(const Good& good) const;
  Json describe(const Order& order) const;
  void placeOrder(Account& account, std::int64_t goodId);
};

}  // namespace parlour::standin
