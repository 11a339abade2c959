#pragma once

// The result popups of Dou Di Zhu. The table itself is in TableScenes.h.

#include "client/app/UIManager.h"
#include "client/routes/HandResult.h"

namespace parlour::routes {

inline constexpr Route<HandResult> DDZGameEndView{"app.Game.land.DDZGameEndView"};
inline constexpr Route<HandResult> DDZGameFinal{"app.Game.land.DDZGameFinal"};

}  // namespace parlour::routes
