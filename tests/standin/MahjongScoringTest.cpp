/*
 * Checks the money side of two Mahjong scorers, Sichuan and Jiangxi, against tables of worked
 * hands. Each test loops over an array of cases: tiles written as text go through parseTiles into
 * valueOf, and the result is compared as a set of pattern bits and a multiple. An empty optional
 * stands for a hand that does not win. Smaller tables then cover what a loser pays and what wild
 * tiles earn. The cases share no state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include "standin/games/mahjong/Scoring.h"

namespace parlour::test {
namespace {

using namespace standin::mahjong;

// Passed as the suit a Sichuan hand has to do without. A hand of m and s tiles goes with kDots,
// and a single 9p in it makes the win void.
constexpr int kCharacters = 0, kBamboo = 1, kDots = 2;
// Leaves out kSelfDrawnDoubles, which changes the multiple without setting a pattern bit and so
// has a case of its own.
constexpr int kAllRules = sichuan::kTerminalsAndGoldenTriplets | sichuan::kConcealedAndMiddle | sichuan::kLastTile |
                          sichuan::kHeavenAndEarth | sichuan::kSingleWait;

std::vector<Meld> pongsOf(std::string_view tiles) {
  std::vector<Meld> melds;
  for (const TileValue tile : parseTiles(tiles)) melds.push_back({.kind = kPong, .tile = tile});
  return melds;
}

// The multiple is two to the number of fans. 清一色 counts two fans, so 4; 将对 counts three, and the
// two extras at bits 19 and 20 add one each, so 2 to the fifth is 32. A better pattern replaces a
// lesser one: the same 222555m 222888p 5p sets bit 5 without the rules and bit 9 with them.
TEST(SichuanScoring, AWinIsWorthTwoToThePowerOfTheFansOfItsBestPatternAndItsExtras) {
  // The plain pattern carries no fan, so alone it is worth 1. A root, four of one tile, adds one
  // fan: 111123m with 456789s and a pair of 5s is worth 2.
  constexpr std::uint32_t kPlain = 1U << 10, kOneRoot = 1U << 21;
  const struct {
    // The hand without its winning tile, which valueOf takes separately: 123456m 234777s 9s is
    // thirteen tiles, and the 9s in `last` completes the pair.
    const char* standing;
    const char* last;
    std::string_view pongs;
    int missingSuit;
    // Bits of the table's optional rules. A circumstance that depends on one counts for nothing
    // without it: a win on the last tile stays at 1 until kLastTile is set, and then is worth 2.
    int rules;
    Circumstances circumstances;
    std::optional<Value> value;
  } cases[] = {
      {"123456m 234777s 9s", "9s", "", kDots, 0, {}, Value{kPlain, 1}},
      {"123456m 234777s 9s", "9s", "", kDots, kAllRules, {}, Value{kPlain | 1U << 19, 2}},             // 门清
      {"234567m 345666s 8s", "8s", "", kDots, kAllRules, {}, Value{kPlain | 1U << 19 | 1U << 20, 4}},  // 中张 too
      {"123345678999s 2s", "2s", "", kDots, 0, {}, Value{1U << 6, 4}},                                 // 清一色
      {"111444m 333888p 6p", "6p", "", kBamboo, 0, {}, Value{1U << 5, 2}},                             // 大对子
      {"111333555777m 9m", "9m", "", kDots, 0, {}, Value{1U << 11, 8}},                                // 清对
      {"222555m 222888p 5p", "5p", "", kBamboo, 0, {}, Value{1U << 5, 2}},
      {"222555m 222888p 5p", "5p", "", kBamboo, kAllRules, {}, Value{1U << 9 | 1U << 19 | 1U << 20, 32}},  // 将对
      {"1133669m 225588p", "9m", "", kBamboo, 0, {}, Value{1U << 7, 4}},                                   // 暗七对
      {"33335588s 11447p", "7p", "", kCharacters, 0, {}, Value{1U << 12, 8}},                              // 龙七对
      {"1122555577889m", "9m", "", kDots, 0, {}, Value{1U << 15, 32}},                       // 清龙七对
      {"123789m 111789s 9s", "9s", "", kDots, kAllRules, {}, Value{1U << 8 | 1U << 19, 8}},  // 带幺
      {"111123m 456789s 5s", "5s", "", kDots, 0, {}, Value{kPlain | kOneRoot, 2}},           // 根
      {"5s", "5s", "111m 444m 333s 888s", kDots, 0, {}, Value{1U << 5, 2}},
      {"5s", "5s", "111m 444m 333s 888s", kDots, sichuan::kSingleWait, {}, Value{1U << 18, 4}},  // 金钩钓
      {"123456m 234777s 9s", "9s", "", kDots, 0, {.drawn = true, .afterKong = true}, Value{kPlain | 1U << 2, 2}},
      {"123456m 234777s 9s", "9s", "", kDots, 0, {.afterKong = true}, Value{kPlain | 1U << 1, 2}},
      {"123456m 234777s 9s", "9s", "", kDots, 0, {.drawn = true, .lastTile = true}, Value{kPlain, 1}},
      {"123456m 234777s 9s",
       "9s",
       "",
       kDots,
       sichuan::kLastTile,
       {.drawn = true, .lastTile = true},
       Value{kPlain | 1U << 16, 2}},  // 海底捞月
      {"123456m 234777s 9s",
       "9s",
       "",
       kDots,
       sichuan::kHeavenAndEarth,
       {.drawn = true, .firstDraw = true, .banker = true},
       Value{1U << 3, 32}},  // 天胡
      {"123456m 234777s 9s",
       "9s",
       "",
       kDots,
       sichuan::kHeavenAndEarth,
       {.drawn = true, .firstDraw = true},
       Value{1U << 4, 32}},  // 地胡
      {"123456m 234777s 9s", "9s", "", kDots, sichuan::kSelfDrawnDoubles, {.drawn = true}, Value{kPlain, 2}},
      {"123456m 234777s 9p", "9p", "", kDots, 0, {}, std::nullopt},  // the missing suit
      {"123456m 234777s 9s", "1s", "", kDots, 0, {}, std::nullopt},
  };
  for (const auto& [standing, last, pongs, missingSuit, rules, circumstances, value] : cases) {
    const auto worth = sichuan::valueOf(parseTiles(standing), pongsOf(pongs), parseTiles(last).at(0), missingSuit,
                                        rules, circumstances);
    // A fatal check, because the lines below read through `worth`, which must not happen when it
    // is empty.
    ASSERT_EQ(worth.has_value(), value.has_value()) << standing << " " << pongs;
    if (!value) continue;
    // The whole set of bits is compared, so a pattern too many fails even where the multiple
    // happens to agree.
    EXPECT_EQ(worth->patterns, value->patterns) << standing << " " << pongs << " under " << rules;
    EXPECT_EQ(worth->multiple, value->multiple) << standing << " " << pongs << " under " << rules;
  }
}

// The cap applies first and the extra base comes on top: 8 capped at 4 and self-drawn costs 5. A
// cap of 0 means no cap. Under kSelfDrawnDoubles no base is added, since the doubling is already
// in the multiple: 2 stays 2.
TEST(SichuanScoring, EachLoserPaysTheMultipleUpToTheCapAndABaseMoreForASelfDrawnWin) {
  const struct {
    int multiple, rules, cap;
    bool drawn;
    std::int64_t cells;
  } cases[] = {
      {8, 0, 0, false, 8},
      {8, 0, 4, false, 4},
      {8, 0, 4, true, 5},
      {1, 0, 16, true, 2},
      {2, sichuan::kSelfDrawnDoubles, 16, true, 2},
  };
  for (const auto& [multiple, rules, cap, drawn, cells] : cases) {
    // Only the multiple is filled in; what a loser pays is tested apart from the patterns that led
    // to it.
    EXPECT_EQ(sichuan::cellsOf({.multiple = multiple}, rules, cap, drawn), cells) << multiple << " capped at " << cap;
  }
}

// Here factors are multiplied instead of fans being counted: 小七对 is worth 2 and doing without wild
// tiles another 2, so 4. When nobody else has wild tiles either, kNobodyWild takes the place of
// kWithoutWildTiles and gives 4 instead of 2.
TEST(JiangxiScoring, TheMultiplesOfAWinsPatternsMultiply) {
  constexpr std::uint32_t kPlain = 1, kWithoutWildTiles = 1U << 11, kNobodyWild = 1U << 12;
  const struct {
    const char* tiles;
    // Wild tiles are counted apart from `tiles`: 222m 666p 999s 111z 6z is thirteen, and one wild
    // tile makes the fourteenth and completes the pair.
    int wildTiles;
    // The bonus follows `natural`, not the count of wild tiles: the 13烂 hands have none, but with
    // `natural` false they get no bonus bit.
    bool natural, othersWild;
    Circumstances circumstances;
    std::optional<Value> value;
    const char* waiting = "";  // before the last tile, with one wild tile
  } cases[] = {
      {"123m 456p 789s 555z 5m", 1, false, true, {}, Value{kPlain, 1}, "123m 456p 789s 55z"},
      {"123m 456p 789s 555z 55m", 0, true, true, {}, Value{kPlain | kWithoutWildTiles, 2}},  // 德国
      {"123m 456p 789s 555z 55m", 0, true, false, {}, Value{kPlain | kNobodyWild, 4}},       // 德中德
      {"1155m 3388p 66s 2255z", 0, true, true, {}, Value{1U << 9 | kWithoutWildTiles, 4}},   // 小七对
      {"222m 666p 999s 111z 6z", 1, false, true, {}, Value{1U << 10, 2}},                    // 大七对
      {"147m 258p 369s 12356z", 0, false, true, {}, Value{1U << 6, 2}},                      // 13烂
      {"147m 28p 39s 1234567z", 0, false, true, {}, Value{1U << 7, 4}},                      // 七星13烂
      {"123m 456p 789s 555z 5m", 1, false, true, {.drawn = true, .afterKong = true}, Value{kPlain | 1U << 3, 2}},
      {"123m 456p 789s 555z 5m", 1, false, true, {.afterKong = true}, Value{kPlain | 1U << 2, 2}},
      {"123m 456p 789s 555z 5m",
       1,
       false,
       true,
       {.drawn = true, .firstDraw = true, .banker = true},
       Value{kPlain | 1U << 4, 20}},                                                                 // 天胡
      {"123m 456p 789s 555z 5m", 1, false, true, {.firstDraw = true}, Value{kPlain | 1U << 5, 20}},  // 地胡
      {"123m 456p 789s 555z 4m", 0, false, true, {}, std::nullopt},
      {"123m 456p 789s 555z 5m", 1, false, true, {.drawn = true}, Value{kPlain | 1U << 8, 2}, "123m 456p 789s 555z"},
      {"123m 456p 789s 555z 5m", 1, false, true, {}, std::nullopt, "123m 456p 789s 555z"},  // 精吊 only self-drawn
  };
  const std::vector<Meld> none;
  for (const auto& [tiles, wildTiles, natural, othersWild, circumstances, value, waiting] : cases) {
    // A waiting hand of four finished sets and one wild tile can pair the wild tile with whatever
    // comes. That is 精吊: worth 2 when self-drawn, and no win on another player's tile.
    const Shape before{parseTiles(waiting), *waiting != 0 ? 1 : 0};
    const auto worth =
        jiangxi::valueOf({{parseTiles(tiles), wildTiles}, before, none, natural, othersWild}, circumstances);
    ASSERT_EQ(worth.has_value(), value.has_value()) << tiles;
    if (!value) continue;
    EXPECT_EQ(worth->patterns, value->patterns) << tiles;
    EXPECT_EQ(worth->multiple, value->multiple) << tiles;
  }
}

// Up to four points count as they are. From five on they are multiplied by the points less three:
// 5 times 2 is 10, 6 times 3 is 18. A sole holder gets double, so 5 earns 20, or with plusTen ten
// more instead, so 3 earns 13.
TEST(JiangxiScoring, WildTilesOfFiveOrMorePointsBreakThroughAndASoleHolderEarnsMore) {
  const struct {
    int points;
    bool sole, plusTen;
    std::int64_t earned;
  } cases[] = {
      {0, true, false, 0},   {3, false, false, 3}, {4, false, false, 4}, {5, false, false, 10},
      {6, false, false, 18}, {3, true, false, 6},  {3, true, true, 13},  {5, true, false, 20},
  };
  for (const auto& [points, sole, plusTen, earned] : cases) {
    EXPECT_EQ(jiangxi::wildTilePoints(points, sole, plusTen), earned) << points << (sole ? " alone" : "");
  }
}

}  // namespace
}  // namespace parlour::test
