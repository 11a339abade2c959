#pragma once

#include "standin/games/mahjong/Hand.h"

// How a seat plays by itself: it keeps the tiles that have company, and takes every win and kong.
namespace parlour::standin::mahjong::bot {

TileValue discard(const Hand& hand, const Player& player);
Choice answer(const Hand& hand, const Player& player);
int missingSuit(const Tiles& tiles);
// The three loneliest tiles of the shortest suit that has three.
Tiles swap(const Tiles& tiles);

}  // namespace parlour::standin::mahjong::bot
