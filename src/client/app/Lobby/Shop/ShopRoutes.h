#pragma once

// The views that only the shop itself opens.

#include <cstdint>
#include <string>

#include "client/routes/Shop.h"

namespace parlour {

// Above the tables and the lobby's popups, below the message box.
inline constexpr int kShopZOrder = 3;

struct RegionNames {
  std::string province, city, distinct;
};

namespace routes {

struct ExchangeAddressArgs {
  bool needExchange = false;  // a saved address is followed by the order of the product
  std::int64_t productId = 0;
};

class ExchangeAddressOps : public ViewOps {
 public:
  virtual void setProvinceCityDistinct(const RegionNames& names) = 0;
};

inline constexpr Route<ExchangeAddressArgs, ExchangeAddressOps> ExchangeAddressView{
    "app.Lobby.Shop.ExchangeAddressView"};
inline constexpr Route<> AddressChooseView{"app.Lobby.Shop.AddressChooseView"};
inline constexpr Route<> ExchangeRecordView{"app.Lobby.Shop.ExchangeRecordView"};
inline constexpr Route<> ExchangeDescView{"app.Lobby.Shop.ExchangeDescView"};

}  // namespace routes
}  // namespace parlour
