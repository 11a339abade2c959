/*
 * Decides for an automatic seat what to discard, claim, swap and give up as its missing suit.
 * Finished triplets and runs are put aside first, and the tiles left over are judged by how well
 * their neighbours support them. Both discard and answer rest on that split, so a claim is made
 * with loose tiles and a discard comes from them where it can.
 */
#include "standin/games/mahjong/Bot.h"

#include <algorithm>
#include <tuple>

namespace parlour::standin::mahjong::bot {
namespace {

// How much the other tiles want this one.
int company(const Tiles& tiles, TileValue tile) {
  // With 5, 5 and 6 in one suit, a 5 scores 6 for its twin, 4 for the neighbour and 1 for being an
  // inner tile: 11.
  const int twins = countOf(tiles, tile) - 1;
  if (suitOf(tile) == kHonours) return 6 * twins;
  const auto holds = [&](int step) { return int{countOf(tiles, tile + step) > 0}; };
  const bool inRun = (holds(-2) && holds(-1)) || (holds(-1) && holds(1)) || (holds(1) && holds(2));
  const bool inner = pointOf(tile) > 2 && pointOf(tile) < 8;
  return 6 * twins + 6 * inRun + 4 * (holds(-1) + holds(1)) + 2 * (holds(-2) + holds(2)) + inner;
}

// The tiles that are left when every triplet and run has been put aside.
Tiles looseTiles(Tiles tiles) {
  sortTiles(tiles);
  const auto putAside = [&](const Tiles& set) {
    if (!std::ranges::includes(tiles, set)) return;
    for (const TileValue tile : set) removeFirst(tiles, tile);
  };
  // The loops walk over copies because putAside shrinks the list. Triplets go first, so 3 3 3 4 5
  // leaves 4 and 5 loose.
  for (const TileValue tile : Tiles(tiles)) putAside({tile, tile, tile});
  for (const TileValue tile : Tiles(tiles)) {
    if (suitOf(tile) != kHonours) putAside({tile, tile + 1, tile + 2});
  }
  return tiles;
}

}  // namespace

TileValue discard(const Hand& hand, const Player& player) {
  const Tiles loose = looseTiles(player.tiles);
  return std::ranges::min(player.tiles, {}, [&](TileValue tile) {
    // The smallest tuple wins, so a forbidden tile is the last resort, then a wild one, then one
    // from a finished set; company settles the rest.
    return std::tuple(!player.mayDiscard(tile), hand.isWild(tile), countOf(loose, tile) == 0, company(loose, tile));
  });
}

Choice answer(const Hand& hand, const Player& player) {
  const Options& options = player.options;
  if (options.mask & kWin) return {kWin, options.tile};
  if (options.mask & kKong) return {kKong, options.kongs.front()};
  if (hand.isWild(options.tile) || !(options.mask & (kPong | kChow))) return {};

  const Tiles loose = looseTiles(player.tiles);
  // A tile that is no longer loose belongs to a finished set, which a claim would break up.
  const auto spares = [&](TileValue tile) { return countOf(loose, tile) > 0 && !hand.isWild(tile); };
  if (options.mask & kPong && spares(options.tile)) return {kPong, options.tile};
  for (const TilePair pair : options.chows) {
    if (spares(pair[0]) && spares(pair[1])) return {kChow, options.tile, pair};
  }
  return {};
}

int missingSuit(const Tiles& tiles) {
  return std::ranges::min({0, 1, 2}, {}, [&](int suit) { return countOfSuit(tiles, suit); });
}

Tiles swap(const Tiles& tiles) {
  // Suits with fewer than three tiles sort behind the others: counts of 2, 4 and 7 pick the suit
  // with 4.
  const int shortest = std::ranges::min(
      {0, 1, 2}, {}, [&](int suit) { return std::pair(countOfSuit(tiles, suit) < 3, countOfSuit(tiles, suit)); });
  Tiles three = tiles;
  std::ranges::sort(three, {},
                    [&](TileValue tile) { return std::tuple(suitOf(tile) != shortest, company(tiles, tile), tile); });
  three.resize(3);
  return three;
}

}  // namespace parlour::standin::mahjong::bot
