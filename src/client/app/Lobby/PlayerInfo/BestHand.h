#pragma once

// How a profile shows the best hand of a game.

#include <cstdint>
#include <string>

#include "client/app/Lobby/Data/PlayerProfile.h"
#include "engine/Node.h"

namespace parlour::profile {

// The names of the winning patterns, or "" when none of the bits has one.
std::string fanNames(GameKindID kind, std::uint32_t dwChiHuRight);

// Replaces the row of tiles in the middle of the panel. Its "Image_PaiXing" stands in for an empty hand.
void drawBestHand(Node& panel, const PlayerProfile::Hand& hand);

}  // namespace parlour::profile
