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

// Each kind of kong is paid the moment it is made, as the help has it: a kong of a discard by the discarder at twice
// the base score, a pong made a kong by each of the others at once, a concealed kong by each of the others at twice.
TEST_F(MahjongDealers, EachKindOfKongIsPaidAsTheHelpSays) {
  // The banker conceals four 1m and throws his lone 5s; the next makes a kong of it and throws his lone 1p; the one
  // after pongs that and draws the last 1p. The draws are tiles of missing suits, thrown straight back.
  standin::Mahjong& area = standin.area<standin::Mahjong>();
  for (const RoomType type : {RoomType::Free, RoomType::Private}) {
    SCOPED_TRACE(type == RoomType::Free ? "at a free table" : "in a private room");
    area.stacks.push_back({.banker = 0,
                           .hands = {{0, parseTiles("1111234567m 234p 5s")},
                                     {1, parseTiles("555s 234678s 2288m 1p")},
                                     {2, parseTiles("11456789p 345m 23s")},
                                     {3, parseTiles("35666777p 66889m")}},
                           .draws = parseTiles("9m 9s 9s 8s 9p 1p")});
    Timers timers(clock);
    const Room& room = standin.area<RoomList>().get(kinds::kBloodBattle, type);
    Table table(standin, {room, {0, 552, 16}, 0, timers, Random(7), nullptr},
                *standin.area<Tables>().dealerFor(kinds::kBloodBattle));
    Account person;
    person.id = 424242;
    person.gold = 1'000'000;
    table.sit(0, person, true);
    table.setOffline(0, false);
    while (table.freeChair()) table.seatBot({}, 1'000'000);
    table.startHand();

    const Hand& hand = dynamic_cast<MahjongDealer&>(table.dealer()).hand();
    const auto kongs = [&] {
      int made = 0;
      for (const mahjong::Player& player : hand.players)
        made += static_cast<int>(std::ranges::count(player.melds, kKong, &Meld::kind));
      return made;
    };
    const std::int64_t cell = room.cellScore;
    const std::vector<std::vector<std::int64_t>> expected = {
        {6 * cell, -2 * cell, -2 * cell, -2 * cell},  // 暗杠 of 1m: each of the others pays twice
        {4 * cell, 0, -2 * cell, -2 * cell},          // 直杠 of 5s: its discarder pays twice
        {3 * cell, -cell, cell, -3 * cell},           // 补杠 of 1p: each of the others pays once
    };
    for (const auto& scores : expected) {
      const int before = kongs();
      for (int step = 0; table.inHand() && kongs() == before && step < 6000; ++step) {
        clock.advance(std::chrono::milliseconds(100));
        timers.poll();
      }
      ASSERT_EQ(kongs(), before + 1);
      std::vector<std::int64_t> changes;
      for (int chair = 0; chair < 4; ++chair) changes.push_back(table.seat(chair).handScore);
      EXPECT_EQ(changes, scores) << "after kong " << before + 1;
    }
  }
}

// At the end of the wall, one who is not ready pays each who is the most that the wait could win, up to the room's cap.
// Nobody has drawn it, so it earns neither the self-drawn base of 自摸加底 nor the fan of 自摸加番.
TEST_F(MahjongDealers, AWaitIsCheckedAtTheEndOfTheWallAsAWinThatNobodyDrew) {
  const struct {
    const char* room;
    int rules, cap;
    const char* wait;  // of the player who is ready; the other holds nothing near a wait
    int cells;
  } rooms[] = {
      {"自摸加底, a plain wait", 0, 0, "123456s 234p 777p 9p", 1},
      {"自摸加番, a plain wait", sichuan::kSelfDrawnDoubles, 0, "123456s 234p 777p 9p", 1},
      {"自摸加番, 清一色", sichuan::kSelfDrawnDoubles, 0, "123456789s 234s 5s", 4},
      {"自摸加番, 清一色 under a cap of 3番", sichuan::kSelfDrawnDoubles, 8, "123456789s 234s 5s", 4},
      {"自摸加底, 清对 under a cap of 2番", 0, 4, "111333555777s 9s", 4},
      {"自摸加番, 清对 under a cap of 2番", sichuan::kSelfDrawnDoubles, 4, "111333555777s 9s", 4},
  };
  // Two players, whose idle turns throw back what they draw, so that both hands stand as dealt until the wall is out.
  standin.area<standin::Mahjong>().botsAreIdle = true;
  for (const auto& room : rooms) {
    SCOPED_TRACE(room.room);
    standin.area<standin::Mahjong>().stacks.push_back(
        {.banker = 1, .hands = {{0, parseTiles(room.wait)}, {1, parseTiles("147p 258p 369p 2468s 5p")}}});
    Timers timers(clock);
    const Room& rooms = standin.area<RoomList>().get(kinds::kBloodFlow, RoomType::Private);
    Table table(standin, {rooms, {4, room.rules, room.cap}, 0, timers, Random(7), nullptr},
                *standin.area<Tables>().dealerFor(kinds::kBloodFlow));
    Account person;
    person.id = 424242;
    table.sit(0, person, true);
    table.setOffline(0, false);
    table.seatBot();
    table.startHand();
    person.isBot = true;  // the deal has been stacked for him; from now on he plays as idly as the bot

    for (int step = 0; table.inHand() && step < 6000; ++step) {
      clock.advance(std::chrono::milliseconds(100));
      timers.poll();
    }
    ASSERT_FALSE(table.inHand());
    const std::int64_t paid = room.cells * rooms.cellScore;
    EXPECT_EQ(table.seat(0).handScore, paid);
    EXPECT_EQ(table.seat(1).handScore, -paid);
  }
}

}  // namespace
}  // namespace parlour::test
