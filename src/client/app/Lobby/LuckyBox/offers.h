#pragma once

// What the three paid offers have in common.

#include "engine/Json.h"

namespace parlour::activities {

// Long enough for the payment to take over the screen.
inline constexpr double kPurchaseLockSeconds = 5;

// An offer shows only the first entry of its rewards.
inline double goldOf(const Json& rewards) { return rewards[0]["currencyNum"].number(); }

}  // namespace parlour::activities
