#pragma once

#include <optional>

#include "standin/games/mahjong/Hand.h"

// What a win is worth, by the patterns and prices that the help pages of the two games list and the room's rules.
namespace parlour::standin::mahjong {

// What decides a win's worth besides the tiles.
struct Circumstances {
  bool drawn = false;
  bool afterKong = false;  // drawn for a kong, or discarded by a player who had drawn for one
  bool lastTile = false;   // the wall is empty
  // Sichuan: the banker's deal, or another's first tile; Jiangxi: the banker's deal, or his first discard. Nothing has
  // been claimed before.
  bool firstDraw = false;
  bool banker = false;
};

namespace sichuan {

// Rule bits of a room.
inline constexpr int kTerminalsAndGoldenTriplets = 1, kConcealedAndMiddle = 4, kLastTile = 8, kHeavenAndEarth = 32,
                     kSelfDrawnDoubles = 128, kSingleWait = 1024;

// The patterns of a win and its multiple, 2 to the power of its fans before any cap; none unless the standing tiles
// and `last` complete the hand without its missing suit.
std::optional<Value> valueOf(const Tiles& standing, const std::vector<Meld>& melds, TileValue last, int missingSuit,
                             int rules, const Circumstances& circumstances = {});
// What each loser pays for a win, in cells: its multiple up to the cap (0: none), and one more for a self-drawn win
// unless that doubles the win instead.
std::int64_t cellsOf(const Value& value, int rules, int cap, bool drawn);

}  // namespace sichuan

namespace jiangxi {

// A complete hand as one player holds it.
struct Holding {
  Shape shape;    // the standing tiles and the last, less the wild tiles that stand in for others
  Shape waiting;  // the same before the last
  const std::vector<Meld>& melds;
  bool completeWithoutWildTiles;
  bool othersHoldWildTiles;
};

// What a player's wild tiles earn him from each other player: two points for each upper and one for each lower, which
// five or more multiply by three less than themselves, doubled, or with ten added under 霸王加十, when nobody else
// holds any.
std::int64_t wildTilePoints(int points, bool soleHolder, bool plusTen);

// Standing tiles of one kind each among the honours and at least three apart within each suit.
bool isThirteenApart(const Tiles& tiles);
// The patterns of a win and its multiple: the product of the prices of its patterns, or the fixed score of a
// heavenly or earthly win; none unless the hand is complete, nor on a discard for a hand that waits with a lone wild
// tile.
std::optional<Value> valueOf(const Holding& holding, const Circumstances& circumstances = {});

}  // namespace jiangxi

}  // namespace parlour::standin::mahjong
