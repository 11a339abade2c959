#pragma once

// Where the cards of the three seats lie, counted from the middle of the screen, and where their panels stand.

#include <array>
#include <string>

#include "client/app/Game/land/rules/DDZGameLogic.h"
#include "engine/Geometry.h"

namespace parlour::land {

// Seats count from 1: the player, the next chair on his right, and the one on his left.
enum Seat { kNoSeat, kOwnSeat, kRightSeat, kLeftSeat };
inline constexpr std::array<Seat, GAME_PLAYER> kSeats = {kOwnSeat, kRightSeat, kLeftSeat};

namespace PokerCfg {

struct Places {
  float cardSpace;
  Vec2 countNodePos, handNodePos, outNodePos;
};

inline constexpr std::array<Places, GAME_PLAYER> kPlaces = {{{50, {-500, -300}, {0, -260}, {0, -70}},
                                                             {30, {500, 100}, {400, 120}, {400, 120}},
                                                             {30, {-500, 100}, {-400, 120}, {-400, 120}}}};
inline constexpr float outCardSpace = 30;
// The seats' panels, counted from the bottom left of the design screen.
inline constexpr std::array<Vec2, GAME_PLAYER> kSeatPlaces = {{{80, 120}, {1254, 520}, {80, 520}}};

// The deal: how long the dealt cards slide aside, and the time for each card.
inline constexpr double cardMoveTime = 0.1;
inline constexpr double duration = 0.176;

}  // namespace PokerCfg

// The back for 0, or for any byte that is no card.
std::string getCardSpriteName(PokerCard card);

}  // namespace parlour::land
