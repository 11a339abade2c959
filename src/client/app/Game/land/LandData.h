#pragma once

#include "client/app/DataCenter.h"

namespace parlour::land {

// The game's data object. Nothing of Dou Di Zhu outlives its table, so it holds nothing.
struct LandData {
  void reset() {}
};

inline LandData& getLandData() { return GDataCenter->getData<LandData>(); }

}  // namespace parlour::land
