#pragma once

#include "standin/Standin.h"

namespace parlour::standin {

// Pre-paid orders, and the payment providers of the development service that complete them. No money moves.
class Payments : public Area {
 public:
  explicit Payments(Standin& owner);

  // Opens an order and returns the `data` of a pre-pay reply. `deliver` runs once, when the order has been paid.
  Json order(double yuan, const std::string& productName, std::function<void()> deliver);
  // Whether the store issued this receipt and nobody has redeemed it before.
  bool redeem(const std::string& receipt) { return receipts_.erase(receipt) > 0; }

  // While set, the player backs out of every payment.
  bool declines = false;

 private:
  HttpAnswer pay(const HttpCall& call);

  int issued_ = 0;
  std::map<std::string, std::function<void()>> unpaid_;  // by order number
  std::set<std::string> receipts_;
};

}  // namespace parlour::standin
