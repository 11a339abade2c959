#include "MahjongJourney.h"
#include "client/routes/Activities.h"
#include "client/routes/Common.h"
#include "proto/GameServerProtobuf.pb.h"
#include "proto/gameUserCmd.pb.h"
#include "standin/games/FreeTables.h"
#include "standin/games/mahjong/Scoring.h"
#include "support/Screen.h"

namespace parlour::test {
namespace {

using namespace mj;

class MahjongFreeTable : public MahjongJourney {
 protected:
  static constexpr int kChair = 2;

  // The table's play rule is overwritten even by the default 0, and before he sits down, so that
  // the hand is dealt under the rule asked for. A test that wants the table's own rule has to read
  // it before this call.
  void enter(int kind, int playRule = 0, int level = 1) {
    standin::Room& table = room(kind, RoomType::Free, level);
    table.rules.playRule = playRule;
    me.enter(table);
  }

  // The result's wheel, say, which leaves the tiles of his hand and melds in sight below it.
  void expectClearOfHisTiles(const std::string& path) {
    ASSERT_TRUE(player.seesNode(path));
    const Rect area = screen::areaInSight(*player.find<Node>(path));
    const Card2d& own = *me.scene().gameView->card2d[kBottom];
    for (const auto* tiles : {&own.handCardNodes, &own.specialCardNodes}) {
      for (const auto& tile : *tiles) {
        EXPECT_FALSE(area.intersects(screen::areaInSight(*tile->child("di")))) << path << " lies on his tiles";
      }
    }
  }

  // The dealer looks at the balances after each discard.
  void discardTheLastGold() {
    playUntilOwnTurn();
    // The account is emptied first, then the client is told of a loss as large as the balance it
    // shows: at 3000 the message carries -3000, so both sides stand at 0.
    standin.player().gold = 0;
    serverSends<pb::SUBSGOLDCHANGE_200_113>(fmt::format("wChairID: {} lChangeScore: {}", kChair, -seat(kBottom).score));
    // The first move is the discard that playUntilOwnTurn() left to him. The wait ends on either
    // sign, since a discard that does not set bPurse is followed by another move of his.
    while (!me.scene().bPurse) {
      me.move();
      player.waitUntil([this] { return me.scene().bPurse || me.dealer.hand().players[kChair].awaited; });
    }
  }
};

TEST_F(MahjongFreeTable, BloodFlowFromMatchingOverTwoWinsToAnotherTable) {
  // Without the 1p the hand is 123m 345m 234s 78s 99s and waits for 6s or 9s. Bots draw the first
  // two 6s and, holding no bamboo, discard them, which gives the two wins of the loop below. The
  // last 6s is for his own draw.
  stack(kChair, "123345m 2347899s 1p", "66s 2p 6s");
  enter(kBloodFlow);
  // A cancelled search has to stay cancelled: five seconds later no hand has begun, and the start
  // button brings one.
  player.tap("Button_Cancel");
  player.wait(5);
  EXPECT_FALSE(me.scene().bStart);
  player.tap("Button_StartGame");
  awaitFirstMove();
  EXPECT_TRUE(player.sees("本场门票消耗100豆"));
  me.chooseSuit(kDots);
  me.awaitMove();
  player.tap("Button_exit");
  EXPECT_TRUE(player.sees("游戏进行中，不能退出哦!"));
  me.discard(tile("1p"));
  for (int win = 0; win < 2; ++win) {
    player.waitForNode("Button_hu");
    player.tap("Button_hu");
  }
  EXPECT_EQ(me.scene().gameStream.size(), 2);
  player.tap("Button_Stream");
  player.tap("Button_Close");

  // His own next draw wins again, and has to be there after a restore.
  player.waitUntil([this] { return me.dealer.hand().players[kChair].tiles.size() == 14; });
  me.reconnect();

  me.playHand();
  player.waitForView(routes::MJGameEndNode);
  EXPECT_TRUE(me.seesTheDealersTable());
  EXPECT_EQ(seat(kBottom).score, standin.player().gold);
  const int firstTable = me.table().id();
  // The path names the result's view, because the table has a Button_RePick of its own.
  player.tap("app.Game.mj.MJGameEndNode/Button_RePick");
  // The last hand's tiles go while another table is looked for.
  EXPECT_TRUE(std::ranges::all_of(mj::kSeats, [this](int each) { return tilesAt(each).outCards.empty(); }));
  awaitFirstMove();
  EXPECT_NE(me.table().id(), firstTable);
  EXPECT_FALSE(player.isOpen(routes::MJGameEndNode));
  EXPECT_TRUE(me.seesTheDealersTable());
}

// The free tables hold 自摸加底, which their help states: 清一色 is 2番, so each of the three pays 4 bases and, for a
// self-drawn win, one more; the stream says as much.
TEST_F(MahjongFreeTable, ASelfDrawnPureHandPaysFiveBasesFromEachAsTheHelpSays) {
  // Read before enter() sets the rule to 0, after which this check could not fail.
  ASSERT_EQ(room(kBloodBattle, RoomType::Free, 1).rules.playRule & standin::mahjong::sichuan::kSelfDrawnDoubles, 0);
  // After the 1p he holds 123s 345s 678s 999s 2s and needs a second 2s for the pair. The bots'
  // draws of 1m fill the round, and the 2s comes to him.
  stack(kChair, "1p 123345678s 999s 2s", "1m 1m 1m 2s");
  enter(kBloodBattle);
  player.tap("Button_Cancel");
  player.tap("Button_StartGame");
  me.playHand();
  player.waitForView(routes::MJGameEndNode);
  // Three payers at 5 bases each make 15, which at 100 a base is 1500.
  EXPECT_EQ(player.textOf("Panel_End/Text_TotalScore"), "+1500");
  ASSERT_EQ(me.scene().gameStream.size(), 1);
  EXPECT_EQ(me.scene().gameStream[0].dwBeiShu, 5);
  EXPECT_EQ(me.scene().gameStream[0].lScore, 1500);

  player.tap("app.Game.mj.MJGameEndNode/Button_Exit");
  player.tap("Button_exit");
  player.waitForView(routes::FreeTableLayer);
  player.tap("btn_help");
  player.tapText("自摸加底");
  EXPECT_TRUE(player.sees("自由场都按自摸加底计分"));
}

// The tip moves out with the right edge twice as far as the buttons there, and must still not reach the right wall.
TEST_F(MahjongFreeTable, OnAWideScreenTheFeeTipLeavesEveryHandInSight) {
  setScreenSize({1624, 750});
  enter(kBloodBattle);
  player.tap("Button_Cancel");
  player.tap("Button_StartGame");
  awaitFirstMove();
  ASSERT_TRUE(player.sees("豆子封顶16倍"));
  for (const char* pill : {"Panel_Tips/Panel_XiaoHao", "Panel_Tips/Panel_FengDing"}) {
    const Rect tip = screen::areaInSight(*player.find<Node>(pill));
    for (const int seat : kSeats) {
      for (const auto& tile : me.scene().gameView->card2d[seat]->handCardNodes) {
        EXPECT_FALSE(tip.intersects(screen::areaInSight(*tile->child("di")))) << pill << " lies on seat " << seat;
      }
    }
  }
}

TEST_F(MahjongFreeTable, FromTheLobbyToASpinOfTheWheelOnTheResultAndOut) {
  // The third earns the first draw.
  standin.player().state<standin::Deeds>().of(standin.today()).games[201].freeHands = 2;
  player.logIn();
  player.tap("Button_Free");
  player.tap("table_1");
  player.waitForView(routes::MJGameScene);
  me.playHand();
  player.waitForView(routes::MJGameEndNode);
  for (const int seat : kSeats) EXPECT_FALSE(player.seesNode(fmt::format("Node_2d/timer_{}", seat))) << seat;
  EXPECT_FALSE(player.seesNode("halo"));
  const std::string wheel = std::string(routes::MJGameEndNode.path) + "/Button_ZhuanPan";
  EXPECT_EQ(player.textOf(wheel + "/Text"), "可抽奖");
  expectClearOfHisTiles(wheel);
  player.tap(wheel);
  player.tap("Button_lottery");
  player.waitForView(routes::ObtainRewardsView);
  closeUI(routes::ObtainRewardsView);
  player.tap("Button_close");
  // The draw is spent and the count starts again at three hands; the table's own button has to
  // agree once the result is closed.
  EXPECT_EQ(player.textOf(wheel + "/Text"), "3局后可抽奖");
  EXPECT_EQ(standin::Wheel::today(standin, standin.player()).left(), 0);

  player.tap("Button_Exit");
  EXPECT_EQ(player.textOf("Button_ZhuanPan/Text"), "3局后可抽奖");
  player.tap("Button_exit");
  EXPECT_TRUE(player.isOpen(routes::FreeTableLayer));
}

TEST_F(MahjongFreeTable, AReliefKeepsThePlayerInTheHand) {
  enter(kBloodBattle);
  discardTheLastGold();
  player.waitForView(routes::BankruptcyView);
  // Counted before the relief is taken, so that the equal count at the end proves that he played
  // on without sitting down again.
  const auto sitDowns = standin.game.count<pb::CMDGRUserSitDown_3_3>();
  EXPECT_THAT(player.textOf("Text_cnt"), testing::StartsWith("A/"));  // none taken yet
  player.tap("Image_ok");
  me.awaitMove();
  EXPECT_GT(standin.player().gold, 0);
  EXPECT_TRUE(me.seesTheDealersTable());
  EXPECT_EQ(standin.game.count<pb::CMDGRUserSitDown_3_3>(), sitDowns);
}

TEST_F(MahjongFreeTable, AboveTheFirstLevelHeConcedesAndLeaves) {
  enter(kBloodBattle, 0, 2);
  discardTheLastGold();
  player.waitForText("取消马上认输");
  player.tap("Button_no");
  player.waitForNode("Button_RePick");
  EXPECT_EQ(standin.game.count({200, 9}), 1);
  EXPECT_EQ(seat(kBottom).status(), SeatStatus::Conceded);

  // The restore has to bring the status back too, not only the message that first set it.
  me.reconnect();
  EXPECT_EQ(seat(kBottom).status(), SeatStatus::Conceded);
  player.tap("Button_exit");
  player.waitUntil([this] { return !player.isOpen(routes::MJGameScene); });
  EXPECT_FALSE(AllGameManager->isconnect());
}

TEST_F(MahjongFreeTable, AWinnerMayLeaveABloodBattleForAnotherTable) {
  // Complete as dealt, 123m 345m 234s 789s 99s, so the win is offered once dots are named as the
  // missing suit, and no draws need stacking.
  stack(kChair, "123345m 23478999s", "");
  enter(kBloodBattle);
  awaitFirstMove();
  me.chooseSuit(kDots);
  player.waitForNode("Button_hu");
  player.tap("Button_hu");
  player.tap("Button_RePick");
  player.waitForNode("Panel_PickUp");
  EXPECT_FALSE(seat(kRight).node->visible());
  player.waitUntil([this] { return !player.seesNode("Panel_PickUp"); });
  awaitFirstMove();
  EXPECT_TRUE(me.seesTheDealersTable());
}

TEST_F(MahjongFreeTable, JiangxiWithTheMirrorAndOtherOpponents) {
  enter(kJiangxi, rule::kMirror);
  me.playHand();
  EXPECT_FALSE(player.seesNode("Panel_XiaJing"));
  player.waitForView(routes::JXMJGameEndView);
  EXPECT_TRUE(me.seesTheDealersTable());
  expectClearOfHisTiles(std::string(routes::JXMJGameEndView.path) + "/Button_ZhuanPan");
  player.tap("Button_ok");
  awaitFirstMove();
  EXPECT_TRUE(me.seesTheDealersTable());
  // The right seat is chair 3 of the new table: the scene must show its user, not the one from the
  // table before.
  EXPECT_EQ(me.scene().userIdAtSeat(kRight), me.table().seat(kChair + 1).account->id);

  serverSends<pb::sNMSubRecharge_200_129>(fmt::format("wChairID: {} dwTimeCount: 9", kChair));
  serverSends<pb::SUBGRBASEENSUREPARAMETER_11_262>("cbCanTakeTimes: 0");
  player.tap("app.Lobby.TipsView/Button_yes");
  EXPECT_EQ(standin.game.count({200, 7}), 1);
}

TEST_F(MahjongFreeTable, TheComebackOfferCountsDownAndGoes) {
  enter(kBloodBattle);
  AllGameManager->BackReward = ComebackOffer{*Json::parse(R"({"showTime": 3603})"), Link::getCurTimestamp()};
  player.waitForText("00:01");
  // With 3601 of the 3603 seconds left, the minutes and seconds read 00:01. Moving the start back
  // an hour leaves about one second, which the wait of two outlasts.
  AllGameManager->BackReward->curTime -= 3600;
  player.wait(2);
  EXPECT_FALSE(player.seesNode("Button_Reward1"));
}

}  // namespace
}  // namespace parlour::test
