#include <functional>

#include "client/routes/Doudizhu.h"
#include "client/routes/Rooms.h"
#include "proto/GameServerProtobuf.pb.h"
#include "proto/doudizhu.pb.h"
#include "standin/games/PrivateRooms.h"
#include "standin/games/landlord/LandlordReports.h"
#include "support/Journey.h"
#include "support/LandlordPlayer.h"
#include "support/Rejoin.h"
#include "support/TableCapture.h"

namespace parlour::test {
namespace {

using namespace land;
using standin::RoomType;
using standin::kinds::kHappyLandlord;
using standin::kinds::kLandlord;

constexpr standin::Rules kClassicOpen{.subGame = 0, .playRule = kOpenCards | kCardCounter, .cap = 32, .hands = 2};
constexpr standin::Rules kHappy{
    .subGame = 1, .playRule = kDoublingRule | kCardCounter | kOpenCards, .cap = 64, .hands = 4};

// After a lost link the player is back at the table as he left it, whatever the phase of the hand. Only the clock
// counts its turn from the start again: a snapshot tells the length of a turn, not what is left of it.
class Rejoin : public Journey {
 protected:
  // The clock counts and the lobby's notices scroll on meanwhile.
  TableCapture look(std::vector<std::string> ignoring = {}) {
    ignoring.insert(ignoring.end(), {"left_time", "app.UI.Marquee"});
    return TableCapture::take({.ignoring = std::move(ignoring)});
  }
  // For each way of losing the link in turn.
  void expectTheSameTable(std::vector<std::string> ignoring = {}) {
    for (const LinkLoss loss : kLinkLosses) {
      const TableCapture before = look(ignoring);
      EXPECT_THAT(rejoinTable(*this, loss), testing::IsEmpty()) << "sent during " << nameOf(loss);
      EXPECT_TRUE(looksTheSame(before, look(ignoring))) << "after " << nameOf(loss);
    }
  }
  int ownChair() { return *cards.table().chairOf(standin.player()); }
  // What he does reaches the table while its time stands still, so that nobody moves after him before the rejoin.
  void actWhileTheTableWaits(const std::function<void()>& act) {
    standin.timers.pause();
    act();
    player.wait(1);
    standin.timers.resume();
  }

  LandlordPlayer cards{*this};
};

// While the server's time runs on, and only the clock shows the whole turn again.
TEST_F(Rejoin, HisCallOutlastsASilentLink) {
  cards.stack("333 444 55 678 TJQK 22");
  cards.join(kLandlord, {.subGame = 0, .cap = 32, .hands = 2});
  cards.awaitMove();
  const int asked = standin.game.count<pb::CMDGFGameOption_100_1>();
  standin.game.stall();
  player.wait(kSilentSeconds);
  standin.game.restore();
  player.waitUntil([&] { return standin.game.count<pb::CMDGFGameOption_100_1>() > asked; });
  player.settle();
  EXPECT_EQ(player.textOf("left_time"), std::to_string(standin::kLandlordCallSeconds));
  EXPECT_TRUE(cards.seesTheDealersTable());
  EXPECT_TRUE(logged("the snapshot (SendGameScene_100_101) of a Dou Di Zhu table, calling, for chair"));
  player.tap("Node_call/btn_3");
  EXPECT_EQ(cards.area(kOwnSeat).cardCount(), 20);
}

// The other two have opened their cards as they sat down.
TEST_F(Rejoin, AClassicCallComesBackWithTheOpenHands) {
  cards.dealer.botsBid = false;
  cards.stack("333 444 55 678 TJQK 22");
  cards.join(kLandlord, kClassicOpen);
  for (const int chair : {0, 1}) cards.table().seat(chair).openCards = true;
  cards.awaitMove();
  ASSERT_TRUE(player.seesNode("Node_call"));
  expectTheSameTable();
  EXPECT_TRUE(cards.seesTheDealersTable());
  player.tap("Node_call/btn_3");
  EXPECT_EQ(cards.area(kOwnSeat).cardCount(), 20);
}

// During the deal, whose cards a restored hand shows at once.
TEST_F(Rejoin, TheOfferToOpenTheCardsComesBackAndRunsOn) {
  cards.join(kHappyLandlord, kHappy);
  player.waitForText("明牌x4");
  expectTheSameTable({"cards_1"});
  EXPECT_TRUE(cards.awaitMove());
  EXPECT_TRUE(player.seesNode("Node_call_hl"));
}

TEST_F(Rejoin, AnotherSeatsGrabComesBackWithTheClockAtThatSeat) {
  cards.stack("333 444 55 678 TJQK 22");
  cards.joinToCall(kHappyLandlord, kHappy);
  player.tapText("叫地主");
  ASSERT_NE(cards.hand().current, ownChair());
  expectTheSameTable();
  EXPECT_TRUE(cards.seesTheDealersTable());
}

TEST_F(Rejoin, AGrabAndTheDoublingComeBack) {
  standin.player().props[4] = 3;
  cards.dealer.botsBid = false;
  cards.stack("333 444 55 678 TJQK 22", "wW9");
  cards.join(kHappyLandlord, kHappy);
  cards.table().seat(0).openCards = true;
  cards.awaitMove();
  ASSERT_TRUE(player.seesNode("Node_call_hl"));
  expectTheSameTable();
  EXPECT_TRUE(cards.seesTheDealersTable());
  EXPECT_TRUE(logged("of a Dou Di Zhu table, grabbing"));

  player.tapText("叫地主");
  player.waitForNode("Node_jia");
  player.waitUntil(
      [&] { return std::ranges::count(cards.hand().players, 0, &standin::LandlordHand::Player::doubled) == 1; });
  player.settle();
  expectTheSameTable();
  EXPECT_TRUE(cards.seesTheDealersTable());
  EXPECT_TRUE(logged("of a Dou Di Zhu table, doubling"));
  player.tap("Node_jia/btn_2");
  EXPECT_TRUE(cards.awaitMove());
}

TEST_F(Rejoin, ATurnComesBackWithThePlayToBeatAndThePassBeforeIt) {
  cards.stack("33 55 77 99 JJ Q KK A 22 w", "", "QQQ AA 3 4 5 6 7 8 9 T J K W 2");
  cards.joinToCall(kLandlord, kClassicOpen);
  player.tap("Node_call/btn_3");
  // The next chair beats his lead of two threes with two queens, which its partner leaves alone.
  for (bool beaten = false; !beaten && cards.awaitMove();) {
    beaten = !cards.hand().table.empty() && cards.hand().tableOwner == (ownChair() + 1) % GAME_PLAYER;
    if (!beaten) cards.move();
  }
  const auto passedLeft = [](const SeenThing& thing) {
    return thing.what == "picture game/land/word_buyao.png" &&
           thing.path.starts_with("app.Game.land.DDZGameScene/Panel_root/cards_3");
  };
  ASSERT_TRUE(std::ranges::any_of(look().things, passedLeft));
  expectTheSameTable();
  EXPECT_TRUE(cards.seesTheDealersTable());
  EXPECT_TRUE(logged("of a Dou Di Zhu table, playing"));

  // His pass is the second, which clears the table.
  player.tap("Node_outcard/btn_2");
  EXPECT_FALSE(std::ranges::any_of(look().things, passedLeft));
}

TEST_F(Rejoin, ThePlayersOwnPlayComesBack) {
  cards.stack("333 444 55 678 TJQK 22");
  cards.joinToLead(kLandlord, kClassicOpen);
  actWhileTheTableWaits([&] { cards.move(); });
  ASSERT_FALSE(cards.area(kOwnSeat).outCards().empty());
  expectTheSameTable();
  EXPECT_TRUE(cards.seesTheDealersTable());
}

TEST_F(Rejoin, TheTrusteeKeepsThePlayButtonsAway) {
  cards.stack("333 444 55 678 TJQK 22");
  cards.joinToLead(kLandlord, kClassicOpen);
  actWhileTheTableWaits([&] { player.tap("Button_tuoguan"); });
  expectTheSameTable();
  EXPECT_TRUE(cards.seesTheDealersTable());
  EXPECT_FALSE(player.seesNode("Node_outcard"));
}

// With what the hand has left on the table, of which the snapshot between hands knows nothing.
TEST_F(Rejoin, TheResultsStayUntilThePlayerAsksForTheNextHand) {
  cards.join(kLandlord, kClassicOpen);
  cards.playHand();
  player.waitForView(routes::DDZGameEndView);
  player.wait(5);
  const int hands = cards.table().handsBegun();
  expectTheSameTable();
  player.wait(10);
  EXPECT_EQ(cards.table().handsBegun(), hands);
  EXPECT_TRUE(player.isOpen(routes::DDZGameEndView));

  player.tap("app.Game.land.DDZGameEndView/Button_ok");
  player.waitUntil([&] { return cards.table().handsBegun() == hands + 1; });
}

// A free table keeps its seat between hands for a while too, and its results keep the way out.
TEST_F(Rejoin, TheResultsOfAFreeTableComeBackWithTheWayOut) {
  cards.enter(standin.area<standin::RoomList>().get(kLandlord, RoomType::Free));
  player.tap("Node_ming_start/btn_0");
  player.waitUntil([&] { return cards.area(kOwnSeat).cardCount() == CARD_COUNT_NORMAL; });
  cards.playHand();
  player.waitForView(routes::DDZGameEndView);
  player.wait(1);
  expectTheSameTable();

  player.tap("app.Game.land.DDZGameEndView/Button_back");
  player.tap("Button_back");
  player.waitForView(routes::FreeTableLayer);
}

// The session closes it as the link comes back, and the server tells of it again.
TEST_F(Rejoin, AVoteToDissolveTheRoomComesBack) {
  cards.stack("333 444 55 678 TJQK 22");
  cards.join(kLandlord, {.subGame = 0, .cap = 32, .hands = 2});
  cards.awaitMove();
  standin.timers.pause();
  player.tap("Button_setting");
  player.tap("Button_out");
  player.tap("app.Common.NoticeView/Button_ok");
  ASSERT_TRUE(player.isOpen(routes::DismissView));
  expectTheSameTable({"app.Common.DismissView/Text_3"});  // its count of the seconds left
  standin.timers.resume();
  player.waitForView(routes::DDZGameEndView);
  EXPECT_FALSE(player.isOpen(routes::DismissView));
}

}  // namespace
}  // namespace parlour::test
