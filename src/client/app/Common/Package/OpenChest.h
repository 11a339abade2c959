#pragma once

#include <string>

#include "client/packages/mvc/Route.h"

namespace parlour::activities {

// The chests of one kind that the player is about to open.
struct ChestChoice {
  int minNum = 1;
  int id = 0;
  std::string name;
  int num = 0;  // held
  int maxNum = 1;
  std::string res;
};

inline constexpr Route<ChestChoice> kOpenChestView{"app.Common.OpenChestView"};

}  // namespace parlour::activities
