/*
 * Works out the seconds until the next season from the stored season times and the host's clock,
 * and words the end-of-season message with or without them.
 */
#include "client/app/Common/SeasonBreak.h"

#include <fmt/core.h>

#include "client/Utils.h"
#include "client/app/DataCenter.h"
#include "client/services.h"
#include "engine/Checked.h"

namespace parlour::SeasonBreak {

std::optional<std::int64_t> secondsToNextSeason() {
  const auto& times = GDataCenter->getWarfareData().seasonTimeInfo;
  // A start time of 0 counts as unknown, just like missing times.
  if (!times || times->NextStartTime == 0) return std::nullopt;
  return std::max<std::int64_t>(0, saturatedSum(times->NextStartTime, -GHost->clock.seconds()));
}

void showSeasonEnded() {
  const auto seconds = secondsToNextSeason();
  showTips(seconds ? fmt::format("当前赛季已经结束，新赛季将在{}后开启", Utils::toDayHourMins(*seconds))
                   : "当前赛季已经结束");
}

}  // namespace parlour::SeasonBreak
