#pragma once

// What the match screens and the tables do alike: show the prizes of a rank, and go on after a match.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/routes/ServerLists.h"
#include "engine/widgets/Sprite.h"

namespace parlour::MatchFlow {

// A currency or a prop; the other id is 0.
struct Prize {
  int currency = 0;
  int prop = 0;
  std::int64_t amount = 0;
};

// The currencies, then the props. A list that begins with the type 0 is empty, and a type without an amount is skipped.
std::vector<Prize> prizesOf(const MatchReward& reward);
// The icon of a prop also opens the prop's tip.
void showPrize(const Prize& prize, Sprite* icon);
// Fills "Image_Reward1" to "Image_Reward3" below `panel`, hides those that are not needed and centres the rest.
void showPrizes(const std::vector<Prize>& prizes, Node* panel);

// What to tell a player who cannot pay the fee; nothing when they can.
std::optional<std::string> shortfallFor(const MatchEntry& match);
bool freeEntriesUsedUp(const MatchEntry& match);

// Signs up for the joined match once more and waits for it, or tells the player why not.
void signUpAgain();
// Leaves the game server for the match hall.
void leave();

}  // namespace parlour::MatchFlow
