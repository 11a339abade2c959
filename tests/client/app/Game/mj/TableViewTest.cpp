/*
 * Drives the real mahjong table view by taps, drags and waits, and checks what it shows and what
 * it sends. Most tests begin with deal(), which opens a FakeTable and lays a known hand; the test
 * then plays the server by calling the view and compares the lines in table->sent. Time moves only
 * as the player helper waits or drags, so the waits decide which stage of an animation is looked
 * at. The later tests compare screen areas, to show that no part covers another.
 */
#include "FakeTable.h"
#include "client/net/AllGameManager.h"
#include "client/routes/Activities.h"
#include "client/routes/Common.h"
#include "client/routes/Lobby.h"
#include "client/routes/Rooms.h"
#include "support/Journey.h"
#include "support/Screen.h"

namespace parlour::mj {

using testing::ElementsAre;
using testing::IsEmpty;

class TableView : public test::Journey {
 protected:
  // The player holds these, and has just drawn the last.
  void deal(GameKindID kind = GameKindID::MJ, bool replay = false) {
    launch();
    table = &test::FakeTable::open(kind, replay);
    view = table->gameView;
    hand = view->card2d[kBottom];
    // Tests address tiles by index: 0 to 12 are the sorted tiles, with the two 0x05 at 3 and 4 and
    // 0x21 at 10, and 13 is the drawn 0x04.
    view->initHandCard(kBottom, {0x01, 0x02, 0x03, 0x05, 0x05, 0x11, 0x12, 0x13, 0x17, 0x18, 0x21, 0x22, 0x23, 0x04});
    for (const int seat : {kRight, kTop, kLeft}) view->initHandCardWithCount(seat, 13);
  }
  void giveTurn() { view->dial.setCurPlayer(kBottom, 15); }
  TileNode& tile(int index) const { return *hand->handCardNodes.at(index); }
  // The place is worked out anew at each call, so it follows a tile that has been raised or moved.
  Vec2 placeOf(int index) const { return tile(index).toWorld({45, -65}); }
  void tapTile(int index) { player.tapAt(placeOf(index)); }
  void dragUp(int index, float distance) { player.drag(placeOf(index), placeOf(index) + Vec2(0, distance)); }
  // The first tap raises the tile and the second plays it, if the hand may play at all.
  void playByTaps(int index) {
    tapTile(index);
    tapTile(index);
  }

  test::FakeTable* table = nullptr;
  MJGameView* view = nullptr;
  Card2d* hand = nullptr;
};

TEST_F(TableView, ATapRaisesOneTileAndLightsItsLikeAndASecondDiscardsOnlyOnTurn) {
  deal();
  view->initOutCard(kTop, {0x05});
  const Node* like = view->card2d[kTop]->outCardNodes[0]->child("di");
  tapTile(0);
  tapTile(3);
  EXPECT_FALSE(tile(0).raised());
  EXPECT_TRUE(tile(3).raised());
  EXPECT_NE(like->color(), kWhite);

  // It is not the player's turn yet, so the second tap lowers the tile instead of sending it.
  tapTile(3);
  EXPECT_FALSE(tile(3).raised());
  EXPECT_EQ(like->color(), kWhite);
  EXPECT_THAT(table->sent, IsEmpty());

  giveTurn();
  // An arrow on 0x04 makes the first tap ask for its hint and the second discard it. That uses up
  // the turn, so the taps on tile 0 send nothing.
  view->hints.showHuInfo({0x04});
  playByTaps(13);
  playByTaps(0);
  EXPECT_THAT(table->sent, ElementsAre("hint 04", "discard 04"));
}

TEST_F(TableView, ADragDiscardsOnlyFromHighEnoughAndNotAcrossARedraw) {
  deal();
  giveTurn();
  // The limit lies between 190 and 210. Below it the tile returns to its resting place.
  dragUp(2, 190);
  EXPECT_EQ(tile(2).position(), tile(2).sPos);

  player.press(placeOf(2));
  player.moveTo({600, 400}, 0.2);
  // The drawn tile rebuilds the hand while a tile is held. The drag must end there, though its
  // release is high enough to discard.
  view->getCard(kBottom);
  player.moveTo({600, 450}, 0.2);
  player.release();
  EXPECT_THAT(table->sent, IsEmpty());

  dragUp(2, 210);
  EXPECT_THAT(table->sent, ElementsAre("discard 03"));
}

TEST_F(TableView, NothingIsDiscardedWhileTheHandIsNotThePlayersToPlay) {
  const struct {
    const char* why;
    GameKindID kind;
    bool replay;
    std::function<void()> arrange;
  } cases[] = {
      {"replay", GameKindID::MJ, true, [] {}},
      {"trustee", GameKindID::MJ, false, [this] { view->showTrustee(true); }},
      {"missing suit held", GameKindID::MJ, false, [this] { view->setQueValue(kBottom, 2); }},
      {"choosing the suit", GameKindID::MJ, false, [this] { table->gameStatus = phase::kMissingSuit; }},
      {"won", GameKindID::XLCH, false, [this] { hand->huCard.emplace_back(0x19); }},
      {"wild tiles on show", GameKindID::JXMJ, false, [this] { view->bPlayJingAction = JingAction::Showing; }},
  };
  for (const auto& [why, kind, replay, arrange] : cases) {
    deal(kind, replay);
    // The turn is given first in each case, so that the arrangement alone can be what stops the
    // discard.
    giveTurn();
    arrange();
    playByTaps(1);
    dragUp(1, 300);
    EXPECT_THAT(table->sent, IsEmpty()) << why;
  }
}

TEST_F(TableView, TheOwnDiscardIsRecordedOnceWheneverAndHoweverTheServerAnswers) {
  // The player taps 0x01. The answer comes soon after the taps or long after, and names either
  // that tile or 0x04, as when the server has played another one. Then 0x01 must go back to the
  // hand: 13 tiles are left and the 0x04 is gone.
  for (const auto& [delay, played] : {std::pair{0.1, 0x01}, {2.0, 0x01}, {0.1, 0x04}, {2.0, 0x04}}) {
    deal();
    giveTurn();
    playByTaps(0);
    player.wait(delay);
    view->outCard(kBottom, played);
    player.wait(1);
    EXPECT_THAT(hand->outCards, ElementsAre(played));
    EXPECT_EQ(hand->outCardNodes.size(), 1u);
    EXPECT_EQ(hand->handCards.size(), 13u);
    EXPECT_EQ(std::ranges::count(hand->handCards, played), 0);
  }
}

TEST_F(TableView, TheSwapTakesThreeOfOneSuitOnceAndLeavesTheHandClean) {
  deal();
  table->gameStatus = phase::kSwap;
  view->swap.showHuan(true);
  // Three tiles are proposed and stand raised. The taps below must end with 0x03 in place of 0x01,
  // and a press of the button with only two tiles raised must send nothing.
  view->swap.standHuanCards({0x05, 0x05, 0x01});
  // The place is kept, so that later presses land there even if the button has gone.
  const Vec2 confirm = player.centerOf("btn_sure");
  tapTile(1);  // a fourth
  tapTile(0);  // put back
  tapTile(5);  // another suit
  player.tapAt(confirm);
  tapTile(2);
  player.tapAt(confirm);
  player.tapAt(confirm);
  // Until the server closes the panel, nothing more is handed over.
  for (const TileValue value : {0x11, 0x12, 0x13}) {
    const auto& nodes = hand->handCardNodes;
    // Three tiles have left the hand and the indices have shifted, so these are looked up by
    // value.
    tapTile(std::ranges::find_if(nodes, [value](const auto& node) { return node->value == value; }) - nodes.begin());
  }
  player.tapAt(confirm);
  EXPECT_THAT(table->sent, ElementsAre("swap 05 05 03"));
  EXPECT_EQ(hand->handCards.size(), 11u);

  // The tiles received sort to the end of the hand. After three seconds they are still raised to
  // show which are new; after five they must lie like the rest, without a tint.
  view->swap.huanEnd({0x29, 0x29, 0x28}, {0x05, 0x05, 0x03}, 1);
  player.wait(3);
  EXPECT_TRUE(tile(13).raised());
  player.wait(2);
  EXPECT_EQ(view->card2d[kLeft]->handCards.size(), 13u);
  ASSERT_EQ(hand->handCards.size(), 14u);
  for (const auto& each : hand->handCardNodes) EXPECT_TRUE(!each->raised() && each->child("di")->color() == kWhite);
}

TEST_F(TableView, AClearedTableShowsNoPanelOfTheHandBefore) {
  deal();
  table->gameStatus = phase::kSwap;
  view->bar.showActionView({kPong | kWin, 0x05});
  view->swap.showHuan(true);
  view->que.showQue(true, 1);
  view->showTrustee(true);
  // Each panel was opened by a part of its own, and one call has to close all four.
  view->clearView();
  for (const char* panel : {"Node_action", "Node_huan", "Node_que", "Node_tuoguan"}) {
    EXPECT_FALSE(player.seesNode(panel)) << panel;
  }
}

TEST_F(TableView, AnOtherSeatsQuickDiscardsAreEachRecordedOnce) {
  deal(GameKindID::MJ, true);
  view->initHandCard(kRight, {0x11, 0x12, 0x13});
  view->outCard(kRight, 0x11);
  player.wait(0.3);
  // The second discard comes only 0.3 seconds after the first, so finishing the first must neither
  // drop it nor record a tile twice.
  view->outCard(kRight, 0x13);
  player.wait(1);
  EXPECT_THAT(view->card2d[kRight]->outCards, ElementsAre(0x11, 0x13));
  EXPECT_EQ(view->card2d[kRight]->outCardNodes.size(), 2u);
  EXPECT_THAT(view->card2d[kRight]->handCards, ElementsAre(0x12));
}

TEST_F(TableView, TheFeeTipNamesACapOnlyWhenThereIsOne) {
  deal();
  // The pass without a cap comes second, so it also shows that the panel of the first pass is
  // taken away again.
  for (const auto& [cap, shown] : {std::pair{16, true}, {0, false}}) {
    view->playFeeAction(300, cap);
    EXPECT_EQ(player.textOf("Panel_Tips/Panel_XiaoHao/Text_XiaoHao"), "本场门票消耗300豆");
    EXPECT_EQ(player.seesNode("Panel_Tips/Panel_FengDing"), shown) << cap;
    if (shown) {
      EXPECT_EQ(player.textOf("Panel_Tips/Panel_FengDing/Text_FengDing"), "豆子封顶16倍");
    }
  }
  player.wait(4.5);
  EXPECT_FALSE(player.seesNode("Panel_Tips"));
}

TEST_F(TableView, TheWheelCountsItsDrawsDownToNoneAndNoFurther) {
  deal();
  view->wheel.updateZhuanPanNum({2, 0});
  EXPECT_EQ(player.textOf("Button_ZhuanPan/Text"), "可抽奖");
  view->wheel.useZhuanPan();
  EXPECT_EQ(player.textOf("Button_ZhuanPan/Text"), "可抽奖");
  view->wheel.useZhuanPan();
  // This third draw has nothing left to take, and the count must stay at 0 instead of going below
  // it.
  view->wheel.useZhuanPan();
  EXPECT_EQ(view->wheel.counter().wTotalCount, 0);
  EXPECT_EQ(player.textOf("Button_ZhuanPan/Text"), "明日继续抽奖");

  // No draw now, but one after three more hands. Using the wheel must not touch that promise.
  view->wheel.updateZhuanPanNum({0, 3});
  view->wheel.useZhuanPan();
  EXPECT_EQ(view->wheel.counter().wTotalCount, 0);
  EXPECT_EQ(player.textOf("Button_ZhuanPan/Text"), "3局后可抽奖");
}

TEST_F(TableView, RestingTilesKeepTheirPlacesBesideAMeld) {
  deal();
  EXPECT_EQ(tile(12).x(), 1080);
  EXPECT_EQ(tile(13).x(), 1190);
  view->outCard(kBottom, 0x04);
  view->outCard(kLeft, 0x05);
  view->oprateCard(kBottom, {.cbWeaveKind = kPong, .cbCenterCard = 0x05, .wProvideUser = 3});
  EXPECT_THAT(view->card2d[kLeft]->outCards, IsEmpty());
  // Eleven tiles are left after the pong. Ten stand 90 apart from -1020 to -210, and the last
  // stands 110 further on, at -100, like a drawn tile. Discarding it must not move the others.
  EXPECT_EQ(tile(0).x(), -1020);
  EXPECT_EQ(tile(10).x(), -100);
  view->outCard(kBottom, 0x23);
  EXPECT_EQ(tile(0).x(), -1020);
  EXPECT_EQ(tile(9).x(), -210);
}

TEST_F(TableView, AWinTakesItsTileFromTheDiscardsOnceOrRobsAKong) {
  deal();
  view->initOutCard(kRight, {0x19, 0x19});
  view->oprateHuInfo(kTop, {.wChiHuUser = 2, .wProviderUser = 1, .cbChiHuCard = 0x19, .cbWinOrder = 1});
  // Both wins come from one discard. Only the first may take a tile away, so one of the two 0x19
  // stays.
  view->oprateHuInfo(kLeft, {.wChiHuUser = 3, .wProviderUser = 1, .cbChiHuCard = 0x19, .cbWinOrder = 2});
  EXPECT_THAT(view->card2d[kRight]->outCards, ElementsAre(0x19));

  view->initHandCardWithCount(kRight, 10, {{.cbWeaveKind = kKong, .cbCenterCard = 0x16}});
  // This tile comes from a kong and not from the discards: the kong shrinks to three tiles and the
  // discards stay as they are.
  view->oprateHuInfo(kBottom, {.wChiHuUser = 0, .wProviderUser = 1, .cbChiHuCard = 0x16});
  EXPECT_EQ(view->card2d[kRight]->specialCardNodes.size(), 3u);
  EXPECT_THAT(view->card2d[kRight]->outCards, ElementsAre(0x19));
}

TEST_F(TableView, DiscardsThatOverflowLeaveTheNextSeatsOwnAlone) {
  deal();
  view->initOutCard(kRight, {0x11, 0x12});
  for (const int seat : {kBottom, kLeft}) view->initOutCard(seat, Tiles(32, 0x01));
  // A seat has room for 30 discards, so 2 of the 32 move on to the neighbour, next to his own two.
  // When he is then given one tile of his own, the 2 must still be there, which makes 3.
  EXPECT_EQ(view->card2d[kRight]->child("cp")->childCount(), 4);
  view->initOutCard(kRight, {0x11});
  EXPECT_EQ(view->card2d[kRight]->child("cp")->childCount(), 3);
  view->outCard(kLeft, 0x02);
  player.wait(1);
  EXPECT_EQ(view->card2d[kLeft]->outCards.size(), 33u);
  // The record goes on growing, while the nodes of the seat itself stop at 30.
  EXPECT_EQ(view->card2d[kLeft]->outCardNodes.size(), 30u);
}

TEST_F(TableView, TheBarSendsTheOnlyChoiceAndAsksWhenThereAreSeveral) {
  deal(GameKindID::JXMJ);
  // With one chow and one kong to choose from, each button sends at once. The kong names its own
  // tile, 0x05, and not the 0x04 on offer.
  view->bar.showActionView({kChow | kKong, 0x04, {0x05}, 1, {0x02, 0x03}});
  player.tap("Button_chi");
  player.tap("Button_gang");
  // The chow tiles are a flat list of pairs, here 02 03 and 03 05, and the count of 2 tells how
  // many there are. The second button must therefore send 03 05.
  view->bar.showActionView({kChow | kKong, 0x04, {0x05, 0x17}, 2, {0x02, 0x03, 0x03, 0x05}});
  player.tap("Button_chi");
  player.tap("Node_choose_Chi/Button_2");
  player.tap("Button_gang");
  player.tap("Node_choose/Button_2");
  player.tap("Button_guo");
  EXPECT_THAT(table->sent, ElementsAre("operate 1 04 02 03", "operate 16 05 00 00", "operate 1 04 03 05",
                                       "operate 16 17 00 00", "operate 0 04 00 00"));
  EXPECT_FALSE(player.seesNode("Node_action"));
}

TEST_F(TableView, ArrowsLiftTheLockOfTheMissingSuitAndMayLockTheRest) {
  deal();
  giveTurn();
  view->setQueValue(kBottom, 2);
  hand->showHuInfo({0x01});
  // The player still holds the missing suit, and yet 0x01 can be picked because it has an arrow.
  // 0x02 has none and stays locked, while 0x21 is of the missing suit and stays free.
  EXPECT_TRUE(hand->getCardWithPosition(placeOf(0)));
  EXPECT_FALSE(hand->getCardWithPosition(placeOf(1)));
  EXPECT_TRUE(hand->getCardWithPosition(placeOf(10)));
  // With this option the tiles without an arrow are locked as well, even those of the missing
  // suit.
  hand->showHuInfo({0x01}, Unmarked::Lock);
  EXPECT_FALSE(hand->getCardWithPosition(placeOf(10)));
}

TEST_F(TableView, TheCountdownWarnsThriceAndEndsAPendingRecharge) {
  deal();
  // Before the game has started the dial must stand still, so 5 is still there after 3.5 seconds.
  table->bStart = false;
  view->dial.setCurPlayer(kNoSeat, 5);
  player.wait(3.5);
  EXPECT_EQ(player.textOf("Text_time"), "5");

  table->bStart = table->bPurse = true;
  showTips("金豆不足");
  // The dial is not set again but goes on from 5. Eight seconds take it to 0, where the recharge
  // is given up and its tip is closed.
  player.wait(8);
  EXPECT_EQ(player.textOf("Text_time"), "0");
  EXPECT_THAT(host().audio.played, testing::Contains(testing::HasSubstr("timeout.mp3")).Times(3));
  EXPECT_FALSE(table->bPurse || player.isOpen(routes::TipsView));
}

TEST_F(TableView, AScoreChangeFloatsWithItsSign) {
  deal();
  MJPlayerNode& seat = *table->player[kLeft];
  seat.setInfo({.szNickName = "青城山下白素贞"}, 500);
  seat.updateScore(-12'000);
  // The change is shown by itself, and the score below is the sum: 500 - 12000 = -11500, shown as
  // -1.15w. A change of zero counts as a win and gets a plus.
  EXPECT_EQ(player.textOf("player_4/Text_score_lose"), "-1.20w");
  seat.updateScore(0);
  EXPECT_EQ(player.textOf("player_4/Text_score_win"), "+0");
  EXPECT_EQ(player.textOf("player_4/Text_score"), "-1.15w");
  EXPECT_EQ(player.textOf("player_4/Text_name"), "青城山下..");
}

TEST_F(TableView, ASeatKeepsItsChairForAnUnseatedRecordAndItsProfileClosesWithTheHand) {
  deal();
  MJPlayerNode& seat = *table->player[kRight];
  seat.setInfo({.dwUserID = 77, .szNickName = "阿豆", .wTableID = 4, .wChairID = 1}, 100);
  // This record has no table or chair. It may bring the new score, but must not wipe out the place
  // the seat already knows.
  seat.setInfo({.dwUserID = 77, .szNickName = "阿豆"}, 200);
  EXPECT_EQ(seat.info->wTableID, 4);
  EXPECT_EQ(seat.info->wChairID, 1);
  EXPECT_EQ(player.textOf("player_2/Text_score"), "200");

  table->gameisend = true;
  player.tap("player_2/Button_player");
  EXPECT_TRUE(player.sees("当前玩家已离开，无法查看信息"));
  EXPECT_FALSE(player.isOpen(routes::MyheadView));
}

TEST_F(TableView, TheHelpButtonClosesAnOpenPanelAndAsksOnlyWithoutADrawnTile) {
  deal();
  // The button is shown by hand here, since the tap needs something to hit.
  view->hints.HuHelpBtn->setVisible(true);
  player.tap("Button_HuHelp");
  EXPECT_THAT(table->sent, IsEmpty());

  // Without a drawn tile the question is allowed, and its tile is 00 because it is about the whole
  // hand.
  view->initHandCard(kBottom, {0x01, 0x02, 0x03, 0x05, 0x05, 0x11, 0x12, 0x13, 0x17, 0x18, 0x21, 0x22, 0x23});
  player.tap("Button_HuHelp");
  EXPECT_THAT(table->sent, ElementsAre("hint 00"));
  view->hints.showHuCards(HuHint{1, {{0x19, 2, 3}}});
  ASSERT_TRUE(player.seesNode("huCardsNode"));
  // Closing the panel uses up the press, so sent still holds one line.
  player.tap("Button_HuHelp");
  EXPECT_FALSE(player.seesNode("huCardsNode"));
  EXPECT_EQ(table->sent.size(), 1u);
}

TEST_F(TableView, TheRuleListClosesOnASecondPressOrATouchElsewhere) {
  deal();
  player.tap("Button_rule");
  EXPECT_TRUE(player.seesNode("Node_rule"));
  EXPECT_FALSE(
      player.find<Node>("Node_rule/rule_bg")->worldBounds().intersects(table->player[kLeft]->node->worldBounds()))
      << "the list covers the left seat";
  player.tap("Button_rule");
  EXPECT_FALSE(player.seesNode("Node_rule"));
  // The last two touches tell the board from the rest of the screen: one on the list leaves it
  // open, one beside it closes it.
  player.tap("Button_rule");
  player.tapAt({140, 340});
  EXPECT_TRUE(player.seesNode("Node_rule")) << "closed by a touch on its board";
  player.tapAt({700, 400});
  EXPECT_FALSE(player.seesNode("Node_rule"));
}

TEST_F(TableView, OnlyBeforeTheFirstDealMayTheBankerLeaveWithoutAVote) {
  const struct {
    const char* when;
    int phase;
    bool started;
    std::optional<int> banker;
    const char* question;
  } cases[] = {
      {"nobody is banker yet", phase::kWaiting, false, std::nullopt, "是否要退出房间？"},
      {"another is banker", phase::kWaiting, false, 2, "确定申请解散房间？"},
      {"the first hand is dealt", phase::kWaiting, true, std::nullopt, "确定申请解散房间？"},
      {"a hand is played", phase::kPlay, true, std::nullopt, "确定申请解散房间？"},
  };
  for (const auto& [when, phase, started, banker, question] : cases) {
    deal();
    table->gameStatus = phase;
    table->bStart = started;
    table->wBankerUser = banker;
    player.tap("Button_setting");
    player.tap("Button_out");
    EXPECT_TRUE(player.sees(question)) << when;
  }

  deal();
  // In a match the way out closes the settings and asks nothing.
  AllGameManager->bConnectMatch = true;
  player.tap("Button_setting");
  player.tap("Button_out");
  EXPECT_FALSE(player.isOpen(routes::SettingView));
  EXPECT_FALSE(player.isOpen(routes::NoticeView));
}

TEST_F(TableView, TheSeasonTipAndTheOwnGoldFollowTheKindOfTable) {
  deal();
  GlobalUserItem->lGold = 5000;
  table->player[kBottom]->setInfo({.szNickName = "小满"}, 100);
  view->updateWarfareGetExp(20);
  GDispatcher->dispatch(E_USER_RESOURCE_UPDATED);
  // This is neither a match nor a free table, so the tip stays away and the change of gold does
  // not reach the score.
  EXPECT_FALSE(player.seesNode("Node_exp"));
  EXPECT_EQ(player.textOf("player_1/Text_score"), "100");

  AllGameManager->bConnectMatch = true;
  view->updateWarfareGetExp(20);
  EXPECT_EQ(player.textOf("Node_exp/Text_exp"), "战令经验 + 20");
  // The second tip comes before the first has run out. At 5.1 seconds the timer of the first must
  // not hide it; the second has its own time, which is over 5.1 seconds after it began.
  player.wait(4);
  view->updateWarfareGetExp(25);
  player.wait(1.1);
  EXPECT_TRUE(player.seesNode("Node_exp"));
  EXPECT_EQ(player.textOf("Node_exp/Text_exp"), "战令经验 + 25");
  player.wait(4);
  EXPECT_FALSE(player.seesNode("Node_exp"));
  view->updateWarfareGetExp(30);
  // News about the season closes the tip at once, without waiting for its timer.
  GDispatcher->dispatch(E_WARFARE_INFO_CHANGED);
  EXPECT_FALSE(player.seesNode("Node_exp"));

  AllGameManager->bConnectMatch = false;
  AllGameManager->bPickup = true;
  GDispatcher->dispatch(E_USER_RESOURCE_UPDATED);
  EXPECT_EQ(player.textOf("player_1/Text_score"), "5000");
}

TEST_F(TableView, CountersShowTheBaseScoreAtAFreeTableAndRankAmongThoseLeftInARound) {
  deal();
  AllGameManager->bPickup = true;
  AllGameManager->matchParam1.emplace().lCellScore = 200;
  view->counters.setGameCount(3, 8);
  // A free table has no count of hands to show, so the 3 of 8 set above must give way to the base
  // score of 200.
  view->clearView();
  EXPECT_EQ(player.textOf("Panel_Normal/Image_game_count"), "底分");
  EXPECT_EQ(player.textOf("Panel_Normal/Text_game_count"), "200");
  EXPECT_TRUE(player.seesNode("Panel_Normal/Text_game_count"));
  EXPECT_FALSE(player.seesNode("Panel_Normal/Text_card_count"));

  AllGameManager->bPickup = false;
  AllGameManager->bConnectMatch = true;
  AllGameManager->iMatchType = MatchType::Elimination;
  // A player with a rank is counted among the 12 still in the round, which gives 3/12 and not
  // 3/48. Rank 0 is no place yet, so the full 48 stay and no round is made up.
  AllGameManager->ToTaiinfo = {12, 6};
  view->counters.choosePanel();
  const struct {
    MatchRank rank;
    const char* shown;
    bool roundMade;
  } cases[] = {{{0, 48}, "0/48", false}, {{3, 48}, "3/12", true}};
  for (const auto& [rank, shown, roundMade] : cases) {
    AllGameManager->_10_19 = rank;
    // Emptied before each call, so that a value found afterwards must come from setCurRank itself.
    AllGameManager->_10_22.reset();
    view->counters.setCurRank();
    EXPECT_EQ(player.textOf("Panel_Match/Text_rank"), shown);
    EXPECT_EQ(AllGameManager->_10_22.has_value(), roundMade) << shown;
  }
}

TEST_F(TableView, LowerWildTilesNotYetTurnedUpLieFaceDownAndAMirrorRoomHasNone) {
  for (const int rules : {0, rule::kMirror}) {
    deal(GameKindID::JXMJ);
    table->gameConfig.wPlayRule = rules;
    view->jing.setJingTag(TilePair{0x35, 0x36});
    view->jing.runShangJingAction();
    player.wait(7);
    EXPECT_TRUE(table->bSend200_4) << rules;
    EXPECT_TRUE(player.seesNode("Panel_ShangJing/Image_Card1"));
    if (rules == rule::kMirror) {
      // Even when lower wild tiles are named, the mirror rule keeps their panel hidden.
      view->jing.setJingInfo({0x35, 0x36}, {0x11, 0x12});
      EXPECT_FALSE(player.seesNode("Panel_XiaJing"));
      continue;
    }
    EXPECT_FALSE(player.seesNode("Panel_XiaJing/Image_Card1"));
    EXPECT_EQ(player.find("Panel_XiaJing/Image_Card0")->position(), Vec2(2.5, 0));
  }
}

namespace {

// Where each part of the table lies, as the player sees it.
std::vector<Rect> areasOf(const std::vector<Handle<TileNode>>& tiles) {
  std::vector<Rect> areas;
  // Only the face of a tile is measured, not the whole node.
  for (const auto& tile : tiles) areas.push_back(test::screen::areaInSight(*tile->child("di")));
  return areas;
}

bool anyMeets(const std::vector<Rect>& some, const std::vector<Rect>& others) {
  // An empty list meets nothing, so a test that expects no overlap has to lay out its tiles first.
  return std::ranges::any_of(some, [&](const Rect& one) {
    return std::ranges::any_of(others, [&](const Rect& other) { return one.intersects(other); });
  });
}

}  // namespace

TEST_F(TableView, TheClaimsBarAndTheGoldButtonLeaveEverySeatsTilesInSight) {
  launch();
  // This has to be set between the launch and the opening of the table. deal() does both in one
  // go, so it cannot be used here.
  AllGameManager->bPickup = true;
  table = &test::FakeTable::open(GameKindID::MJ);
  view = table->gameView;
  for (const int seat : {kRight, kLeft}) {
    view->initHandCardWithCount(seat, 13);
    // Thirty is the most a seat shows at its own place, which makes this the widest spread of
    // discards.
    view->initOutCard(seat, Tiles(30, 0x11));
  }
  view->getCard(kLeft, kHiddenTile);
  view->initHandCard(kBottom, Tiles(13, 0x12));
  view->getCard(kBottom, 0x13);
  view->bar.showActionView({kPong | kKong | kWin, 0x11});

  std::vector<Rect> bar;
  for (const char* name : {"Button_peng", "Button_gang", "Button_hu", "Button_guo"}) {
    bar.push_back(test::screen::areaInSight(*player.find(name)));
  }
  const std::vector<Rect> gold{test::screen::areaInSight(*player.find("Button_Recharge"))};
  for (const int seat : {kRight, kLeft}) {
    EXPECT_FALSE(anyMeets(bar, areasOf(view->card2d[seat]->outCardNodes)))
        << "the bar lies on the discards of " << seat;
    EXPECT_FALSE(anyMeets(gold, areasOf(view->card2d[seat]->handCardNodes))) << "the gold button lies on " << seat;
  }
  EXPECT_FALSE(anyMeets(gold, areasOf(view->card2d[kBottom]->handCardNodes))) << "the gold button lies on his own hand";
}

// While the swap and the missing suit are chosen, every hand stands and no tile has been discarded yet.
TEST_F(TableView, EverySeatsChoiceInProgressLeavesEveryHandInSight) {
  deal();
  view->getCard(kLeft, kHiddenTile);
  for (const int seat : kSeats) table->player[seat]->setExist(true);
  for (const auto& [mark, show] :
       {std::pair{"status_huan", &MJPlayerNode::setHuanStatus}, std::pair{"status_que", &MJPlayerNode::setQueStatus}}) {
    // All four choose at once, and each mark is then held against all four hands, its own
    // included.
    for (const int seat : kSeats) std::invoke(show, *table->player[seat], Progress::Choosing);
    for (const int seat : kSeats) {
      const std::vector<Rect> shown{test::screen::areaInSight(*table->player[seat]->node->child(mark))};
      for (const int other : kSeats) {
        EXPECT_FALSE(anyMeets(shown, areasOf(view->card2d[other]->handCardNodes)))
            << mark << " of seat " << seat << " lies on the hand of seat " << other;
      }
    }
    // The marks are taken down before the next kind is shown, so that the two are measured apart.
    for (const int seat : kSeats) std::invoke(show, *table->player[seat], Progress::Hidden);
  }
}

TEST_F(TableView, EverySeatsFloatingScoreLeavesTheButtonsAtTheEdgeInSight) {
  launch();
  AllGameManager->bPickup = true;
  table = &test::FakeTable::open(GameKindID::MJ);
  table->gameView->wheel.updateZhuanPanNum({1, 2});
  std::vector<Rect> buttons;
  for (const char* name :
       {"Button_ZhuanPan", "Button_Task", "Button_setting", "Button_Package", "Button_chat", "Button_Stream"}) {
    buttons.push_back(test::screen::areaInSight(*player.find(name)));
  }
  for (const std::int64_t change : {-12'345'678LL, 12'345'678LL}) {
    for (const int seat : kSeats) {
      // Setting the score again gives the second pass the same start as the first.
      table->player[seat]->setInfo({.szNickName = "锦江边的老茶客"}, 50'000);
      table->player[seat]->setExist(true);
      table->player[seat]->updateScore(change);
    }
    player.wait(0.3);
    for (const int seat : kSeats) {
      // Losses and wins have different labels, perhaps in different places, so both signs are
      // tried.
      const Node& figure = *table->player[seat]->node->child(change < 0 ? "Text_score_lose" : "Text_score_win");
      EXPECT_FALSE(anyMeets(buttons, {test::screen::areaInSight(figure)}))
          << "the change " << change << " of seat " << seat << " lies on a button";
    }
  }
}

TEST_F(TableView, TheTilesOfASwapInAReplayLeaveItsControlsInSight) {
  deal(GameKindID::MJ, true);
  Tiles given;
  for (const int seat : kSeats) {
    const Tiles& hand = view->card2d[seat]->handCards;
    // Three tiles from each seat make the twelve that the call below expects. They are read before
    // the swap changes the hands.
    given.insert(given.end(), hand.begin(), hand.begin() + 3);
  }
  std::vector<Rect> controls;
  for (int button = 1; button <= 4; ++button) {
    controls.push_back(test::screen::areaInSight(*player.find(fmt::format("Node_replay/btn_{}", button))));
  }
  view->swap.huanEnd(Tiles(12, 0x21), given, 2);
  // The waits add up, so the stacks are looked at after 0.3, 1.0 and 1.7 seconds of their way.
  for (const double seconds : {0.3, 0.7, 0.7}) {
    player.wait(seconds);
    std::vector<Rect> stacks;
    for (const Node* child : view->node->children()) {
      const auto* sprite = dynamic_cast<const Sprite*>(child);
      // The stacks have no names of their own and are known by their picture. Those faded out are
      // left aside, as they cover nothing.
      if (sprite && sprite->image().find("_down_0") != std::string::npos && sprite->opacity() > 0) {
        stacks.push_back(test::screen::areaInSight(*sprite));
      }
    }
    // If no stack were found, the check below would pass without comparing anything.
    ASSERT_FALSE(stacks.empty());
    EXPECT_FALSE(anyMeets(stacks, controls)) << "after " << seconds;
  }
}

TEST_F(TableView, AWildTileRoundShowsItsMarksOnlyOnceItPays) {
  deal(GameKindID::JXMJ);
  view->jing.setJingTag(TilePair{0x05, 0x06});
  const Tiles wild{0x05, 0x06};
  // Both rounds are handed over at once and play one after the other. The first is on show at 3
  // seconds and gone at 7, and the second is on show at 9.5, where its third number is 2 and the 3
  // behind it appears as x3.
  for (const int right : {1, 2}) view->jing.updateJingScore(JingScore{0, {{wild, {2, 0}, right, 3, 12}}});
  player.wait(3);
  EXPECT_EQ(player.textOf("Text_Info_1"), "b");
  player.wait(4);
  EXPECT_FALSE(player.seesNode("Text_Info_1"));
  player.wait(2.5);
  EXPECT_EQ(player.textOf("Text_Info_1"), "cx3");
}

TEST_F(TableView, WildTileRoundsWaitTheirTurnAndALateEndDoesNotReopenTheHand) {
  deal(GameKindID::JXMJ);
  table->gameStatus = phase::kWaiting;
  table->wBankerUser = 0;
  view->jing.setJingTag(TilePair{0x05, 0x06});
  view->jing.runShangJingAction();
  const JingScore round{0, {{{0x05, 0x06}, {2, 0}, 0, 0, 12}}};
  // The upper tiles are still being shown, so both rounds have to wait. Each is worth 12 to the
  // bottom seat, which makes the 24 below.
  view->jing.updateJingScore(round);
  view->jing.updateJingScore(round);
  player.wait(17);
  EXPECT_EQ(table->player[kBottom]->score, 24);
  // The scores are in before the show is over. The hand opens only when the last round has ended,
  // between 17 and 18 seconds.
  EXPECT_FALSE(table->bSend200_4);
  player.wait(1);
  EXPECT_TRUE(table->bSend200_4 && view->canOperateCard);

  view->canOperateCard = false;
  // The hand is over before this one has run its course. Its end must then leave the phase alone
  // and keep the tiles locked.
  view->jing.updateJingScore(JingScore{.cbJingType = 99});
  table->gameStatus = phase::kHandOver;
  player.wait(7);
  EXPECT_EQ(table->gameStatus, phase::kHandOver);
  EXPECT_FALSE(view->canOperateCard);
}

}  // namespace parlour::mj
