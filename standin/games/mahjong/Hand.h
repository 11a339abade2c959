#pragma once

#include <cstdint>
#include <deque>
#include <map>

#include "engine/Random.h"
#include "standin/games/mahjong/Shapes.h"

// One hand of mahjong as its dealer sees it, with every tile face up.
namespace parlour::standin::mahjong {

struct Meld {
  int kind = kPong;
  TileValue tile = 0;
  int provider = 0;
  bool concealed = false;
  Tiles others = {};  // of a chow
};

struct Value {
  std::uint32_t patterns = 0;
  int multiple = 1;
};

struct Win {
  TileValue tile = 0;
  int provider = 0;
  Value value;
  bool shared = false;  // somebody has already won on this discard
};

// What a player may do with a tile that he has drawn or another has discarded.
struct Options {
  int mask = 0;
  TileValue tile = 0;
  Tiles kongs = {};
  std::vector<TilePair> chows = {};
};

struct Choice {
  int operation = kPass;
  TileValue tile = 0;
  TilePair chow = {};
};

struct Player {
  Tiles tiles;  // standing; one that has just been drawn comes last
  std::vector<Meld> melds;
  Tiles discards;  // without those that others have claimed
  std::vector<Win> wins;
  int missingSuit = kNone;
  Tiles swapped;  // handed over

  bool awaited = false;  // the hand cannot go on until he has moved
  bool trustee = false;
  int missedTurns = 0;  // discards in a row that the dealer has made for him
  bool out = false;     // has won a blood battle, or conceded
  Options options;
  Choice claim;

  Tiles meldedTiles() const;
  bool mayDiscard(TileValue tile) const;
  Tiles kongsInOwnTurn() const;
  std::vector<TilePair> chowsOf(TileValue tile) const;
};

enum class Stage { Over, Swap, MissingSuit, WildTiles, Turn, Claims, Pause };

// What a test fixes of a deal. The rest is left to chance.
struct Stack {
  std::optional<int> banker = {};
  std::map<int, Tiles> hands = {};  // by chair; a short one is filled up
  Tiles draws = {};                 // the first tiles of the wall, for kongs too
  std::optional<TileValue> upperJing = {}, lowerJing = {};
};

struct Hand {
  static constexpr int kStandingTiles = 13;

  // Four tiles of each of these values, shuffled and dealt. The banker has one more than the others.
  static Hand deal(const Tiles& values, int chairs, int banker, const Stack& stack, Random& random);

  bool isWild(TileValue tile) const { return tile == upperJing[0] || tile == upperJing[1]; }
  // The tiles of a value that this chair cannot see.
  int unseen(int chair, TileValue tile) const;
  // Those still playing, in turn order from the one after this chair, which is left out.
  std::vector<int> rivalsOf(int chair) const;

  Stage stage = Stage::Over;
  std::vector<Player> players;
  std::deque<TileValue> wall;
  int banker = 0;
  int current = 0;  // whose turn it is, or was last
  int dice = 0;
  bool afterKong = false;         // the current player has drawn for a kong
  bool discardAfterKong = false;  // and has discarded since
  bool afterClaim = false;        // the current player's turn began with a pong or a chow, not with a draw
  std::optional<int> discarder;   // whose latest discard still lies on the table
  TilePair upperJing = {}, lowerJing = {};
};

}  // namespace parlour::standin::mahjong
