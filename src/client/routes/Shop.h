#pragma once

// The exchange shop, recharge and the season pass.

#include <optional>

#include "client/app/UIManager.h"
#include "client/global.h"

namespace parlour::routes {

struct ExchangeShopArgs {
  std::optional<CurrencyType> tab;
};

// `Card` sells room cards; any other type sells gold.
struct RechargeArgs {
  RechargeType type = RechargeType::Diamond;
};

inline constexpr Route<ExchangeShopArgs> ExchangeShopView{"app.Lobby.Shop.ExchangeShopView"};
inline constexpr Route<RechargeArgs> RechargeView{"app.Lobby.RechargeView"};
inline constexpr Route<> WarfareLayerV3{"app.Lobby.WarfareLayerV3"};

}  // namespace parlour::routes
