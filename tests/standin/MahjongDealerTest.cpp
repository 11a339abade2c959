#include <numeric>

#include "StandinTest.h"
#include "standin/games/mahjong/MahjongDealer.h"

namespace parlour::test {
namespace {

using namespace standin;
using namespace standin::mahjong;

TEST(MahjongShapes, AHandIsCompleteWithSetsAndAPairOrWithSevenPairs) {
  const struct {
    const char* tiles;
    int wild;
    bool complete;
  } cases[] = {
      {"123456789m 11122s", 0, true},
      {"11123455678999p", 0, true},
      {"1122m 3344s 5566p 77z", 0, true},
      {"55s", 0, true},
      {"89m 1s 22p", 0, false},
      {"123z 22p", 0, false},
      {"89m 22p", 1, true},
      {"13m 2p", 2, true},
      {"14m 22p", 1, false},
      {"9m 1s 22p", 1, false},
      {"123m", 2, true},
      {"1122m 3344s 5566p 7z", 1, true},
  };
  for (const auto& [tiles, wild, complete] : cases) {
    EXPECT_EQ((Shape{parseTiles(tiles), wild}.isComplete()), complete) << tiles << " and " << wild;
  }
}

using MahjongDealers = StandinTest;

TEST_F(MahjongDealers, BotsPlayEveryModeToItsEndWithoutLosingATileOrAPoint) {
  const struct {
    int kind;
    Rules rules;
    int chairs, tiles;
  } modes[] = {
      {kinds::kBloodBattle, {0, 554, 16}, 4, 108}, {kinds::kBloodBattle, {2, 554, 0}, 3, 72},
      {kinds::kBloodBattle, {4, 552, 4}, 2, 72},   {kinds::kBloodBattle, {3, 552, 4}, 4, 108},
      {kinds::kBloodFlow, {1, 554, 8}, 4, 108},    {kinds::kJiangxi, {0, 16384 + 8}, 4, 136},
      {kinds::kJiangxi, {0, 8192 + 128}, 3, 136},  {kinds::kJiangxi, {0, 4096 + 64 + 4}, 2, 136},
  };
  for (const auto& mode : modes) {
    SCOPED_TRACE(fmt::format("kind {}, sub-game {}, rules {}", mode.kind, mode.rules.subGame, mode.rules.playRule));
    Timers timers(clock);
    const Room& room = standin.area<RoomList>().get(mode.kind, RoomType::Private);
    Table table(standin, {room, mode.rules, 0, timers, Random(7), nullptr},
                *standin.area<Tables>().dealerFor(mode.kind));
    ASSERT_EQ(table.chairCount(), mode.chairs);
    while (table.freeChair()) table.seatBot();

    const Hand& hand = dynamic_cast<MahjongDealer&>(table.dealer()).hand();
    std::size_t wins = 0;
    for (int number = 0; number < 6; ++number) {
      table.startHand();
      for (int second = 0; table.inHand() && second < 600; ++second) {
        clock.advance(std::chrono::seconds(1));
        timers.poll();
      }
      ASSERT_FALSE(table.inHand());

      std::size_t tiles = hand.wall.size();
      std::int64_t points = 0;
      for (int chair = 0; chair < mode.chairs; ++chair) {
        const mahjong::Player& player = hand.players[chair];
        EXPECT_EQ(player.tiles.size() + 3 * player.melds.size(), Hand::kStandingTiles);
        tiles += player.tiles.size() + player.meldedTiles().size() + player.discards.size() +
                 std::ranges::count(player.wins, false, &Win::shared);
        points += table.score(chair);
        wins += player.wins.size();
      }
      EXPECT_EQ(tiles, mode.tiles);
      EXPECT_EQ(points, 0);
    }
    EXPECT_GE(wins, 3);
  }
}

}  // namespace
}  // namespace parlour::test
