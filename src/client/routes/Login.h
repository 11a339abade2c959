#pragma once

// The way into the application.

#include "client/app/UIManager.h"

namespace parlour::routes {

inline constexpr Route<> LoginLayer{"app.Login.LoginLayer"};
inline constexpr Route<> MobileLoginView{"app.Login.MobileLoginView"};
inline constexpr Route<> UserAgreementLayer{"app.Login.UserAgreementLayer"};
// The fishing-first brand brings a login view of its own.
inline constexpr Route<> FishLoginLayer{"app.Login.Fish.FishLoginLayer"};

}  // namespace parlour::routes
