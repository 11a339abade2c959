#pragma once

// The views that only the season screens open.

#include "client/routes/Shop.h"

namespace parlour::routes {

inline constexpr Route<> ExpShopView{"app.Lobby.ExpShopView"};
inline constexpr Route<> ExpExchangeView{"app.Lobby.ExpExchangeView"};
inline constexpr Route<> WarfareRankView{"app.Lobby.WarfareRankView"};
inline constexpr Route<> LevelupGuideView{"app.Lobby.LevelupGuideView"};
inline constexpr Route<> WarfareLayer{"app.Lobby.WarfareLayer"};

}  // namespace parlour::routes
