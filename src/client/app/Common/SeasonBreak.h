#pragma once

// The time between two seasons.

#include <cstdint>
#include <optional>

namespace parlour::SeasonBreak {

// Nothing when no next start is known; never negative.
std::optional<std::int64_t> secondsToNextSeason();
// The message box that says the season is over, and when the next one begins.
void showSeasonEnded();

}  // namespace parlour::SeasonBreak
