#pragma once

#include "client/app/Game/land/rules/DDZGameLogic.h"

namespace parlour::land {

// The rules and times of a table, as its last snapshot gave them.
struct LandConfig {
  static constexpr int kUsualSeconds = 20;

  int wHadPlayCount = 0;
  int wTotalCount = 0;
  int wSubGameID = 0;
  int wPlayRule = 0;
  int wMaxFanRule = 0;
  int cbTimeJiaBei = kUsualSeconds;
  int cbTimeOutCard = kUsualSeconds;
  int cbTimeCallScore = kUsualSeconds;
  int cbTimeHeadOutCard = kUsualSeconds;

  // The happy variant calls and grabs the landlord; the classic one bids points.
  bool isHappy() const { return wSubGameID == 1; }
  bool has(PlayRule rule) const { return wPlayRule & rule; }
};

}  // namespace parlour::land
