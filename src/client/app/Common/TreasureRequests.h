#pragma once

// The questions about the free treasure contest of the game entered. Their replies reach whoever subscribes.

#include <cstdint>

namespace parlour::treasure {

// Asks for the contest's state and its rounds.
void reqFreeActive();
void reqRank(std::uint32_t roundId);

}  // namespace parlour::treasure
