#pragma once

#include <array>
#include <string_view>

#include "client/app/Game/mj/rules/Tile.h"

// What a heap of tiles amounts to.
namespace parlour::standin::mahjong {

using namespace mj;

// "123m 55s 9p 17z": characters, bamboo, dots, and the honours from east to white.
Tiles parseTiles(std::string_view text);
// One tile of each value in the suits from `first` to `last`.
Tiles tilesOfSuits(int first, int last);
int countOf(const Tiles& tiles, TileValue tile);
int countOfSuit(const Tiles& tiles, int suit);

// How many of each tile value. The gaps between the suits stay 0, so a run that passes a nine needs a wild tile, as one
// that began lower would.
inline constexpr int kTileCodes = 64;
using Counts = std::array<int, kTileCodes>;
Counts countsOf(const Tiles& tiles);

// Standing tiles, apart from those that may stand for any other.
struct Shape {
  Tiles tiles;
  int wildTiles = 0;

  bool isSets() const;
  bool isSetsAndPair() const;
  bool isTripletsAndPair() const;
  bool isSevenPairs() const;
  bool isComplete() const { return isSetsAndPair() || isSevenPairs(); }
};

}  // namespace parlour::standin::mahjong
