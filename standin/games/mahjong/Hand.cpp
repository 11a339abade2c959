/*
 * Deals a hand of mahjong and answers questions about it: what a player may discard, kong or chow,
 * which tiles a chair cannot see and who is still playing. Apart from the deal, nothing here
 * changes the hand. The order of a player's tiles matters, since the last one is taken to be the
 * one just drawn.
 */
#include "standin/games/mahjong/Hand.h"

#include <algorithm>

namespace parlour::standin::mahjong {

Tiles Player::meldedTiles() const {
  Tiles all;
  for (const Meld& meld : melds) {
    // A chow puts in one copy of its own tile here, and the next line adds the other two.
    all.insert(all.end(), meld.kind == kKong ? 4 : meld.kind == kPong ? 3 : 1, meld.tile);
    all.insert(all.end(), meld.others.begin(), meld.others.end());
  }
  return all;
}

bool Player::mayDiscard(TileValue tile) const {
  // After a win the standing tiles are fixed, so the tile just drawn has to go. The player must
  // hold at least one tile.
  if (!wins.empty()) return tile == tiles.back();
  return countOf(tiles, tile) > 0 && (suitOf(tile) == missingSuit || countOfSuit(tiles, missingSuit) == 0);
}

Tiles Player::kongsInOwnTurn() const {
  Tiles kongs;
  for (const TileValue tile : tiles) {
    const bool ponged =
        std::ranges::any_of(melds, [&](const Meld& meld) { return meld.kind == kPong && meld.tile == tile; });
    const bool fits = ponged || countOf(tiles, tile) == 4;
    // Four equal tiles are met four times in the loop, hence the check for one already listed.
    if (fits && suitOf(tile) != missingSuit && countOf(kongs, tile) == 0) kongs.push_back(tile);
  }
  return kongs;
}

std::vector<TilePair> Player::chowsOf(TileValue tile) const {
  std::vector<TilePair> chows;
  if (suitOf(tile) == kHonours) return chows;
  // For a 5 these are 3 and 4, 4 and 6, and 6 and 7.
  for (const TilePair pair : {TilePair{tile - 2, tile - 1}, {tile - 1, tile + 1}, {tile + 1, tile + 2}}) {
    if (countOf(tiles, pair[0]) > 0 && countOf(tiles, pair[1]) > 0) chows.push_back(pair);
  }
  return chows;
}

Hand Hand::deal(const Tiles& values, int chairs, int banker, const Stack& stack, Random& random) {
  Tiles heap;
  for (const TileValue tile : values) heap.insert(heap.end(), 4, tile);
  random.shuffle(heap);

  Hand hand;
  hand.players.resize(chairs);
  hand.banker = hand.current = stack.banker.value_or(banker);
  hand.dice = random.between(1, 6);
  // Stacked tiles leave the heap before any hand is filled up; otherwise a fifth copy of one could
  // be dealt.
  for (const TileValue tile : stack.draws) removeFirst(heap, tile);
  for (const auto& [chair, tiles] : stack.hands) {
    hand.players.at(chair).tiles = tiles;
    for (const TileValue tile : tiles) removeFirst(heap, tile);
  }
  for (int chair = 0; chair < chairs; ++chair) {
    Tiles& tiles = hand.players[chair].tiles;
    for (; std::ssize(tiles) < kStandingTiles + (chair == hand.banker); heap.pop_back()) tiles.push_back(heap.back());
  }
  // The front of the wall holds the stacked draws, in their given order.
  hand.wall.assign(stack.draws.begin(), stack.draws.end());
  hand.wall.insert(hand.wall.end(), heap.begin(), heap.end());
  return hand;
}

int Hand::unseen(int chair, TileValue tile) const {
  int seen = countOf(players[chair].tiles, tile);
  for (const Player& player : players) {
    seen += countOf(player.discards, tile) + countOf(player.meldedTiles(), tile);
    // One discard can win for several players, and the shared mark keeps it from being counted
    // more than once.
    for (const Win& win : player.wins) seen += win.tile == tile && !win.shared;
  }
  return std::max(4 - seen, 0);
}

std::vector<int> Hand::rivalsOf(int chair) const {
  std::vector<int> rivals;
  const int chairs = static_cast<int>(players.size());
  // From chair 2 of 4 the order is 3, 0, 1.
  for (int step = 1; step < chairs; ++step) {
    if (const int other = (chair + step) % chairs; !players[other].out) rivals.push_back(other);
  }
  return rivals;
}

}  // namespace parlour::standin::mahjong
