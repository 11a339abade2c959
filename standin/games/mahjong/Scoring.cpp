/*
 * Prices a winning hand for the two games. Each valueOf first settles whether the hand counts as a
 * win, then turns its patterns into a mask of bits and a multiple. Sichuan lets the main patterns
 * compete, keeps the dearest and adds a fan for each extra, while Jiangxi multiplies prices.
 * Nothing is kept between calls, so a result rests on the arguments alone.
 */
#include "standin/games/mahjong/Scoring.h"

#include <algorithm>
#include <array>

#include "standin/games/mahjong/Shapes.h"

namespace parlour::standin::mahjong {
namespace {

// Each meld gives its own tile four, three or one times by its kind, then its other tiles, so that
// a kong counts as four alike in the sums made from the result.
Tiles allTiles(const Tiles& standing, const std::vector<Meld>& melds) {
  Tiles all = standing;
  for (const Meld& meld : melds) {
    all.insert(all.end(), meld.kind == kKong ? 4 : meld.kind == kPong ? 3 : 1, meld.tile);
    all.insert(all.end(), meld.others.begin(), meld.others.end());
  }
  return all;
}

bool isTerminal(TileValue tile) { return suitOf(tile) < kNumberedSuits && (pointOf(tile) == 1 || pointOf(tile) == 9); }

// Whether the tiles split into sets and one pair that each hold a one or a nine.
bool splitsWithTerminals(Counts counts, bool needsPair) {
  // The lowest tile left must start a group, so it is enough to try the groups that begin with it.
  // For 1 1 1 2 3 the triplet leaves 2 3 and fails, then the pair leaves 1 2 3 and succeeds.
  const auto lowest =
      static_cast<TileValue>(std::ranges::find_if(counts, [](int count) { return count > 0; }) - counts.begin());
  // An empty heap is a success only once the pair has been taken.
  if (lowest == kTileCodes) return !needsPair;
  const auto splitsAfter = [&](std::initializer_list<TileValue> group, bool pair) {
    Counts rest = counts;
    for (const TileValue tile : group) {
      if (tile >= kTileCodes || rest[tile]-- == 0) return false;
    }
    return splitsWithTerminals(rest, needsPair && !pair);
  };
  const int point = pointOf(lowest);
  if (isTerminal(lowest) &&
      (splitsAfter({lowest, lowest, lowest}, false) || (needsPair && splitsAfter({lowest, lowest}, true)))) {
    return true;
  }
  // A run holds a terminal only as 1 2 3 or 7 8 9.
  return suitOf(lowest) < kNumberedSuits && (point == 1 || point == 7) &&
         splitsAfter({lowest, lowest + 1, lowest + 2}, false);
}

}  // namespace

namespace sichuan {
namespace {

// The bits of the patterns, as the clients name them.
constexpr std::uint32_t kKongDiscard = 1U << 1, kKongBloom = 1U << 2, kHeavenly = 1U << 3, kEarthly = 1U << 4,
                        kTriplets = 1U << 5, kPure = 1U << 6, kSevenPairs = 1U << 7, kTerminals = 1U << 8,
                        kGoldenTriplets = 1U << 9, kPlain = 1U << 10, kPureTriplets = 1U << 11, kDragonPairs = 1U << 12,
                        kPureSevenPairs = 1U << 13, kPureTerminals = 1U << 14, kPureDragonPairs = 1U << 15,
                        kLastTileDrawn = 1U << 16, kGoldenHook = 1U << 18, kConcealed = 1U << 19, kMiddle = 1U << 20;
// One root sets bit 21 and four or more set bit 24; the fans still count every root.
constexpr int kFirstRootBit = 21, kMostRootsNamed = 4;

struct Pattern {
  std::uint32_t bit;
  int fans;
};

}  // namespace

std::optional<Value> valueOf(const Tiles& standing, const std::vector<Meld>& melds, TileValue last, int missingSuit,
                             int rules, const Circumstances& circumstances) {
  // The last tile joins the standing ones before the checks, so a win on a tile of the missing
  // suit is refused too.
  Shape shape{standing};
  shape.tiles.push_back(last);
  if (countOfSuit(shape.tiles, missingSuit) > 0 || !shape.isComplete()) return {};

  const Tiles all = allTiles(shape.tiles, melds);
  const Counts counts = countsOf(all);
  const bool pure = countOfSuit(all, suitOf(last)) == std::ssize(all);
  int roots = static_cast<int>(std::ranges::count(counts, 4));
  const auto has = [rules](int bit) { return (rules & bit) != 0; };

  std::vector<Pattern> main{{kPlain, 0}};
  if (pure) main.push_back({kPure, 2});
  if (shape.isSevenPairs()) {
    const bool dragon = roots > 0;
    // Two sets of four alike in seven pairs therefore give 3 fans for the dragon and 1 for the
    // root left over, a multiple of 16.
    roots -= dragon ? 1 : 0;  // the four alike of the dragon are its own
    main.push_back(dragon ? (pure ? Pattern{kPureDragonPairs, 5} : Pattern{kDragonPairs, 3})
                          : (pure ? Pattern{kPureSevenPairs, 4} : Pattern{kSevenPairs, 2}));
  } else if (shape.isTripletsAndPair()) {
    main.push_back(pure ? Pattern{kPureTriplets, 3} : Pattern{kTriplets, 1});
    // Points 2, 5 and 8 are those that leave 2 when divided by three; the melds must fit as well.
    const bool golden = std::ranges::all_of(all, [](TileValue tile) { return pointOf(tile) % 3 == 2; });
    if (golden && has(kTerminalsAndGoldenTriplets)) main.push_back({kGoldenTriplets, 3});
    // One standing tile means that all the rest of the hand is melded.
    if (standing.size() == 1 && has(kSingleWait)) main.push_back({kGoldenHook, 2});
  }
  // Without melds this holds, and the standing tiles alone decide.
  const bool meldsHoldTerminals = std::ranges::all_of(melds, [](const Meld& meld) { return isTerminal(meld.tile); });
  if (has(kTerminalsAndGoldenTriplets) && meldsHoldTerminals && splitsWithTerminals(countsOf(shape.tiles), true)) {
    main.push_back(pure ? Pattern{kPureTerminals, 4} : Pattern{kTerminals, 2});
  }
  if (circumstances.drawn && circumstances.firstDraw && has(kHeavenAndEarth)) {
    main.push_back({circumstances.banker ? kHeavenly : kEarthly, 5});
  }
  // Among equals the first pushed wins: a pure hand of golden triplets is named as pure triplets,
  // both being worth 3 fans. The plain pattern keeps the list from being empty.
  Pattern best = std::ranges::max(main, {}, &Pattern::fans);

  const auto add = [&best](bool applies, std::uint32_t bit) {
    if (!applies) return;
    best.bit |= bit;
    ++best.fans;
  };
  if (roots > 0) best.bit |= 1U << (kFirstRootBit + std::min(roots, kMostRootsNamed) - 1);
  best.fans += roots;
  // A hand without melds is concealed, and so is one whose melds are all concealed.
  const bool concealed = std::ranges::all_of(melds, &Meld::concealed);
  add(has(kConcealedAndMiddle) && concealed, kConcealed);
  add(has(kConcealedAndMiddle) && std::ranges::none_of(all, isTerminal), kMiddle);
  add(circumstances.afterKong && circumstances.drawn, kKongBloom);
  add(circumstances.afterKong && !circumstances.drawn, kKongDiscard);
  add(circumstances.lastTile && circumstances.drawn && has(kLastTile), kLastTileDrawn);
  // This fan has no bit of its own. Under the same rule cellsOf leaves out its extra cell, so a
  // self-draw is rewarded once.
  if (circumstances.drawn && has(kSelfDrawnDoubles)) ++best.fans;
  // Pure triplets with one root make 3 + 1 fans, hence 16.
  return Value{best.bit, 1 << best.fans};
}

std::int64_t cellsOf(const Value& value, int rules, int cap, bool drawn) {
  // The cap comes before the extra cell: a multiple of 32 under a cap of 16 costs 17 cells for a
  // self-drawn win where that does not double.
  const std::int64_t multiple = cap > 0 ? std::min(value.multiple, cap) : value.multiple;
  return multiple + (drawn && (rules & kSelfDrawnDoubles) == 0 ? 1 : 0);
}

}  // namespace sichuan

namespace jiangxi {
namespace {

constexpr std::uint32_t kPlain = 1U << 0, kKongDiscard = 1U << 2, kKongBloom = 1U << 3, kHeavenly = 1U << 4,
                        kEarthly = 1U << 5, kThirteenApart = 1U << 6, kSevenStars = 1U << 7, kLoneWild = 1U << 8,
                        kSevenPairs = 1U << 9, kTriplets = 1U << 10, kWithoutWildTiles = 1U << 11,
                        kNobodyWild = 1U << 12;
constexpr int kHeavenOrEarthScore = 20;
constexpr int kHonourKinds = 7;
constexpr int kBreakthrough = 5, kOverlordBonus = 10;

}  // namespace

std::int64_t wildTilePoints(int points, bool soleHolder, bool plusTen) {
  // Five points earn 5 * 2 = 10 and six earn 6 * 3 = 18, while four earn just 4.
  std::int64_t earned = points >= kBreakthrough ? points * (points - kBreakthrough + 2) : points;
  // A holder of none gets no bonus, even the flat one, because zero is left alone.
  if (soleHolder && earned > 0) earned = plusTen ? earned + kOverlordBonus : earned * 2;
  return earned;
}

bool isThirteenApart(const Tiles& tiles) {
  if (tiles.size() != 14) return false;
  Tiles sorted = tiles;
  // Once sorted, neighbours are enough to compare: if each step within a suit is at least 3, as in
  // 1 4 7, every pair is. Honours need only differ.
  std::ranges::sort(sorted);
  for (size_t at = 1; at < sorted.size(); ++at) {
    const TileValue before = sorted[at - 1], tile = sorted[at];
    if (tile == before) return false;
    if (suitOf(tile) == suitOf(before) && suitOf(tile) < kNumberedSuits && tile - before < 3) return false;
  }
  return true;
}

std::optional<Value> valueOf(const Holding& holding, const Circumstances& circumstances) {
  const Shape& shape = holding.shape;
  const Shape& waiting = holding.waiting;
  // Taking one wild tile away leaves finished sets, so that tile waits alone for its pair and any
  // tile would complete it.
  const bool loneWild = !holding.completeWithoutWildTiles && waiting.wildTiles > 0 &&
                        Shape{waiting.tiles, waiting.wildTiles - 1}.isSets();
  if (loneWild && !circumstances.drawn) return {};
  Value value{kPlain, 1};
  const bool noWildTiles = shape.wildTiles == 0;
  // This comes before the test for completeness, which such a hand of single tiles would fail.
  if (holding.melds.empty() && noWildTiles && isThirteenApart(shape.tiles)) {
    // No tile repeats here, so seven honours mean one of each kind.
    const bool sevenStars = countOfSuit(shape.tiles, kHonours) == kHonourKinds;
    value = sevenStars ? Value{kSevenStars, 4} : Value{kThirteenApart, 2};
  } else if (!shape.isComplete()) {
    return {};
  } else if (shape.isSevenPairs()) {
    value = {kSevenPairs, 2};
  } else if (shape.isTripletsAndPair() && std::ranges::count(holding.melds, kChow, &Meld::kind) == 0) {
    value = {kTriplets, 2};
  }
  // Prices multiply: seven pairs at 2, times 4 when nobody holds a wild tile, times 2 after a
  // kong, make 16.
  const auto doubleFor = [&value](bool applies, std::uint32_t bit, int times = 2) {
    if (!applies) return;
    value.patterns |= bit;
    value.multiple *= times;
  };
  doubleFor(holding.completeWithoutWildTiles && holding.othersHoldWildTiles, kWithoutWildTiles);
  doubleFor(holding.completeWithoutWildTiles && !holding.othersHoldWildTiles, kNobodyWild, 4);
  doubleFor(loneWild, kLoneWild);
  doubleFor(circumstances.afterKong && circumstances.drawn, kKongBloom);
  doubleFor(circumstances.afterKong && !circumstances.drawn, kKongDiscard);
  if (circumstances.firstDraw) {
    value.patterns |= circumstances.banker && circumstances.drawn ? kHeavenly : kEarthly;
    // The fixed score replaces the product, but the bits gathered so far stay in the mask.
    value.multiple = kHeavenOrEarthScore;
  }
  return value;
}

}  // namespace jiangxi

}  // namespace parlour::standin::mahjong
