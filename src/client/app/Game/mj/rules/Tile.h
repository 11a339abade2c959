#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

// A tile is one byte, suit * 16 + point. Suits 0 to 2 are characters, bamboo and dots, with points 1 to 9; suit 3 is
// the four winds and the three dragons.
namespace parlour::mj {

using TileValue = int;
using Tiles = std::vector<TileValue>;
using TilePair = std::array<TileValue, 2>;

inline constexpr TileValue kHiddenTile = 0;  // in another player's hand
inline constexpr TileValue kAnyTile = 56;    // in a hint: every tile wins
inline constexpr int kNone = 255;            // no missing suit, no wild tile
inline constexpr int kNumberedSuits = 3;
inline constexpr int kHonours = 3;

constexpr int suitOf(TileValue tile) { return tile / 16; }
constexpr int pointOf(TileValue tile) { return tile % 16; }
constexpr TileValue makeTile(int suit, int point) { return suit * 16 + point; }
constexpr bool isTile(TileValue tile) {
  return tile > 0 && suitOf(tile) <= kHonours && pointOf(tile) >= 1 &&
         pointOf(tile) <= (suitOf(tile) == kHonours ? 7 : 9);
}

// An operation is a bit of an offer, the answer to it, and the kind of a meld.
inline constexpr int kPass = 0;
inline constexpr int kChow = 1;
inline constexpr int kPong = 8;
inline constexpr int kKong = 16;
inline constexpr int kWin = 64;

// A hand of 3n + 2 tiles holds one that has just been drawn.
inline bool isDrawnHand(const Tiles& hand) { return hand.size() % 3 == 2; }

// Wild tiles first, then by suit and point, and the missing suit last.
void sortTiles(Tiles& tiles, std::optional<int> missingSuit = {}, TilePair wild = {});
// Each removes one tile of the value, if there is one.
void removeFirst(Tiles& tiles, TileValue tile);
void removeLast(Tiles& tiles, TileValue tile);

// The frame of a tile's face, or "" for a code that has none.
std::string faceImage(TileValue tile);
// The frame of a body that the tile layout names, lying face up or face down.
std::string bodyImage(std::string name, bool faceDown = false, bool bottomSeat = true);
inline constexpr const char* kStandingBody = "game/mj/MJTable/mine_hand.png";

}  // namespace parlour::mj
