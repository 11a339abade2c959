/*
 * Decides whether a heap of tiles, helped by wild ones, forms sets, sets with a pair, or seven
 * pairs. The checks on Shape test the number of tiles first and then hand the counts to a
 * recursive search, which relies on that test. The other functions build, parse and count tiles.
 */
#include "standin/games/mahjong/Shapes.h"

#include <algorithm>

namespace parlour::standin::mahjong {
namespace {

bool splits(Counts counts, int wild, bool needsPair, bool withRuns) {
  if (wild < 0) return false;
  TileValue lowest = 0;
  while (lowest < kTileCodes && counts[lowest] == 0) ++lowest;
  // Wild tiles left over need no check: the callers fix the total modulo 3, so what remains always
  // makes whole sets, plus the pair if it is still due.
  if (lowest == kTileCodes) return true;

  const auto splitsAfter = [&](std::initializer_list<TileValue> group) {
    Counts rest = counts;
    int wildLeft = wild;
    // A missing tile is paid for with a wild one. The debt may go below zero, which the next call
    // rejects.
    for (const TileValue tile : group) --(rest[tile] > 0 ? rest[tile] : wildLeft);
    return splits(rest, wildLeft, needsPair && group.size() == 3, withRuns);
  };
  // For 5 5 6 7 and one wild tile the triplet fails, but the pair leaves 6 7 and the wild tile as
  // a run.
  return splitsAfter({lowest, lowest, lowest}) || (needsPair && splitsAfter({lowest, lowest})) ||
         (withRuns && suitOf(lowest) != kHonours && splitsAfter({lowest, lowest + 1, lowest + 2}));
}

}  // namespace

Counts countsOf(const Tiles& tiles) {
  Counts counts{};
  for (const TileValue tile : tiles) ++counts.at(tile);
  return counts;
}

Tiles parseTiles(std::string_view text) {
  Tiles tiles, points;
  for (const char letter : text) {
    // Points wait for the suit letter that follows them; points that no letter follows are
    // dropped.
    if (letter >= '1' && letter <= '9') points.push_back(letter - '0');
    const auto suit = std::string_view("mspz").find(letter);
    if (suit == std::string_view::npos) continue;
    for (const int point : points) tiles.push_back(makeTile(static_cast<int>(suit), point));
    points.clear();
  }
  return tiles;
}

Tiles tilesOfSuits(int first, int last) {
  Tiles tiles;
  for (TileValue tile = makeTile(first, 0); suitOf(tile) <= last; ++tile) {
    if (isTile(tile)) tiles.push_back(tile);
  }
  return tiles;
}

int countOf(const Tiles& tiles, TileValue tile) { return static_cast<int>(std::ranges::count(tiles, tile)); }
int countOfSuit(const Tiles& tiles, int suit) { return static_cast<int>(std::ranges::count(tiles, suit, suitOf)); }

bool Shape::isSets() const {
  // An empty heap passes, as is needed for a hand that waits with a single wild tile.
  return (std::ssize(tiles) + wildTiles) % 3 == 0 && splits(countsOf(tiles), wildTiles, false, true);
}

bool Shape::isSetsAndPair() const {
  return (std::ssize(tiles) + wildTiles) % 3 == 2 && splits(countsOf(tiles), wildTiles, true, true);
}

bool Shape::isTripletsAndPair() const {
  return (std::ssize(tiles) + wildTiles) % 3 == 2 && splits(countsOf(tiles), wildTiles, true, false);
}

bool Shape::isSevenPairs() const {
  // Each odd count takes one wild tile, and the rest pair up among themselves since the total is
  // even. Four alike count as two pairs.
  return std::ssize(tiles) + wildTiles == 14 &&
         std::ranges::count_if(countsOf(tiles), [](int count) { return count % 2 == 1; }) <= wildTiles;
}

}  // namespace parlour::standin::mahjong
