#include <fmt/ranges.h>

#include "MahjongJourney.h"
#include "client/app/Game/mj/rules/Flow.h"
#include "client/model/TextTable.h"
#include "client/routes/Activities.h"
#include "client/routes/Common.h"
#include "engine/Stage.h"
#include "proto/GameServerProtobuf.pb.h"
#include "proto/PersonalTable.pb.h"
#include "proto/SparrowJXNC.pb.h"
#include "proto/gameUserCmd.pb.h"
#include "proto/xuezhandaodi.pb.h"
#include "standin/games/mahjong/Scoring.h"
#include "support/Screen.h"

namespace parlour::test {
namespace {

using namespace mj;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
class MahjongRoom : public MahjongJourney {
 protected:
  // Every rule that the room's creation offers, two of them by their clear bit: ten lines.
  const ListView& openEveryRule() {
    constexpr int kEveryOfferedRule = 1 | 2 | 4 | 8 | 32 | 512;
    me.createRoom(kBloodBattle, {.playRule = kEveryOfferedRule, .cap = 16, .hands = 4});
    playUntilOwnTurn();
    player.tap("Button_rule");
    return *player.find<ListView>("ListView_rule");
  }
};

TEST_F(MahjongRoom, TheWaitingRoomFillsAndEmptiesAndItsOwnerDissolvesIt) {
  privateRooms().secondsUntilBots.reset();
  me.createRoom(kBloodBattle, {.subGame = kThreeTwoSuits, .playRule = rule::kSwapThree, .cap = 8, .hands = 8});
  player.settle();
  const std::string number = privateRooms().numberOf(standin.player());
  EXPECT_TRUE(player.sees("房间号：" + number));
  EXPECT_TRUE(player.sees("游戏玩法: 三人两房 8局 3番 "));
  EXPECT_TRUE(me.table().seat(0).ready);
  EXPECT_EQ(player.find("Node_waitLayer/player_3")->x(), 977);
  EXPECT_EQ(player.textOf("Text_num"), "2");

  me.table().seatBot();
  player.settle();
  EXPECT_EQ(player.textOf("Text_num"), "1");
  me.table().unseat(1);
  player.settle();
  EXPECT_EQ(player.textOf("Text_num"), "2");

  player.tap("Button_copy");
  EXPECT_EQ(host().device.clipboard, number);
  player.tap("Button_invite");
  EXPECT_THAT(testing::PrintToString(host().bridges.calls.back().arguments), HasSubstr(number));

  player.tap("Node_waitLayer/Button_exit");
  player.tap("Button_ok");
  EXPECT_EQ(standin.game.count<pb::CMDGRHostDissumeGame_210_11>(), 1);
  EXPECT_FALSE(player.isOpen(routes::MJGameScene));
}

TEST_F(MahjongRoom, FromTheLobbyThroughAllHandsOfANewRoomAndBack) {
  player.logIn();
  player.tap("Button_Create");
  player.tap("4局");
  player.tap("Image_create");
  player.waitForNode("Node_waitLayer");
  for (int hand = 1; hand <= 4; ++hand) {
    me.playHand();
    player.waitForView(routes::MJGameEndView);
    EXPECT_EQ(player.textOf("Panel_Normal/Text_game_count"), fmt::format("{}/4", hand));
    player.tap("Button_ok");
  }
  EXPECT_TRUE(player.seesNode("Image_GameFinish"));
  player.tap("Button_ok");
  EXPECT_THAT(UIManager->openPaths(), ElementsAre(routes::GameLobbyLayer.path));
}

TEST_F(MahjongRoom, AGuestJoinsAJiangxiRoomByItsNumberAndPlaysTwoHands) {
  player.logIn();
  player.tap("Button_Join");
  for (const char digit : standin::PrivateRooms::standingNumber(kJiangxi)) player.tap(std::string(1, digit));
  player.waitForView(routes::JXMJGameScene);
  me.playHand();
  player.tap("Button_ok");
  me.playHand();
  EXPECT_TRUE(me.seesTheDealersTable());
}

TEST_F(MahjongRoom, AKongAPongAndAWinLeadToTheFinalResult) {
  stack(0, "1111234m 557899s 1p", "2p 56s");
  me.createRoom(kBloodBattle, {});
  awaitFirstMove();
  me.chooseSuit(kDots);
  player.waitForNode("Button_gang");
  player.tap("Button_gang");
  me.discard(tile("1p"));
  player.waitForNode("Button_peng");
  player.tap("Button_peng");

  // Without the last dot the hand is ready.
  player.tapAt(me.placeOf(tile("2p")));
  player.waitForNode("huCardsNode");
  player.drag(me.placeOf(tile("2p")), {667, 400});
  player.waitForNode("Button_hu");
  player.tap("Button_hu");
  player.wait(1.3);
  EXPECT_TRUE(me.seesTheDealersTable());
  EXPECT_EQ(tilesAt(kBottom).specialCards.size(), 2);
  EXPECT_GT(seat(kBottom).score, 0);

  player.waitForView(routes::MJGameEndView, 200);
  player.tap("Button_ok");
  EXPECT_TRUE(player.seesNode("Image_GameFinish"));
}

// Bots that move at once, also ahead of the opening or the swap that the client still shows, leave every turn of his
// its full time: when the dealer begins to wait for his discard, the dial points at him and reads 15, and the table is
// the dealer's. A negative time to think makes a bot move before the dealer's allowance for an animation is over.
struct QuickBotsCase {
  const char* name;
  standin::Rules rules;
  double secondsToThink;
  int banker = 0;

  friend void PrintTo(const QuickBotsCase& each, std::ostream* out) { *out << each.name; }
};

class QuickBots : public MahjongRoom, public testing::WithParamInterface<QuickBotsCase> {};

TEST_P(QuickBots, LeaveEveryTurnOfHisItsFullTime) {
  me.dealer.secondsToThink = GetParam().secondsToThink;
  me.dealer.stacks.push_back({.banker = GetParam().banker});
  me.createRoom(kBloodBattle, GetParam().rules);
  const auto& self = [this]() -> const standin::mahjong::Player& { return me.dealer.hand().players.at(me.chair()); };
  const auto asked = [&] {
    const MJGameView& view = *me.scene().gameView;
    return self().awaited && !view.playstartAction && !view.swap.isHuanAnimation() &&
           (self().wins.empty() || self().options.mask != 0);
  };
  std::vector<std::string> dials;
  awaitDeal();
  while (true) {
    player.waitUntil([&] { return !me.scene().bStart || asked(); }, 300);
    if (!me.scene().bStart) break;
    if (me.dealer.hand().stage == Stage::Turn) {
      const bool atHim = player.seesNode("Node_2d/timer_" + std::to_string(kBottom));
      dials.push_back(player.textOf("Node_2d/Text_time") + (atHim ? "" : " at another seat"));
    }
    if (!me.awaitMove()) break;
    EXPECT_TRUE(me.seesTheDealersTable());
    me.move();
    player.settle();
  }
  EXPECT_FALSE(dials.empty());
  EXPECT_THAT(dials, testing::Each("15"));
}

INSTANTIATE_TEST_SUITE_P(
    Sichuan, QuickBots,
    testing::Values(QuickBotsCase{"AfterTheOpening", {.hands = 4}, 0.05},
                    QuickBotsCase{"AheadOfTheOpening", {.hands = 4}, -3},
                    QuickBotsCase{"AheadOfTheOpeningAtABotsFirstTurn", {.subGame = kThreeTwoSuits, .hands = 4}, -3, 1},
                    QuickBotsCase{"AfterTheSwap", {.playRule = rule::kSwapThree, .hands = 4}, 0.05},
                    QuickBotsCase{"AheadOfTheSwap", {.playRule = rule::kSwapThree, .hands = 4}, -5}),
    testing::PrintToStringParamName());

// A bot banker who moves at once makes a concealed kong, which pays him, draws its replacement and discards, and the
// next bot draws and discards, all while the opening is still shown. Each move shows when it comes, and the end of the
// opening takes none of them back: not the hands, not the kong's row of the score flow.
TEST_F(MahjongRoom, WhatComesDuringTheOpeningIsShownAtOnceAndStays) {
  me.dealer.secondsToThink = -3;
  auto& deal = me.dealer.stacks.emplace_back(standin::mahjong::Stack{.banker = 1, .draws = parseTiles("9s 8s")});
  deal.hands[0] = parseTiles("123456789s 2468p");
  deal.hands[1] = parseTiles("1111p 24689p 13579s");
  me.createRoom(kBloodBattle, {.subGame = kThreeTwoSuits, .hands = 4});
  const auto atHisTurn = [this] {
    return me.dealer.hand().stage == Stage::Turn && me.dealer.hand().current == me.chair();
  };
  // The banker has made his kong, and his discard has landed on its row.
  player.waitUntil([this] { return me.scene().bStart && !tilesAt(kRight).outCardNodes.empty(); });
  player.settle();
  ASSERT_TRUE(me.scene().gameView->playstartAction) << "the opening was over before the banker had moved";
  const standin::mahjong::Player& banker = me.dealer.hand().players[1];
  ASSERT_EQ(banker.melds.size(), 1U);
  ASSERT_EQ(tilesAt(kRight).specialCards.size(), 1U);
  EXPECT_EQ(tilesAt(kRight).specialCards[0].cbWeaveKind, kKong);
  EXPECT_EQ(tilesAt(kRight).handCards.size(), banker.tiles.size());
  EXPECT_EQ(tilesAt(kRight).outCards, banker.discards);
  EXPECT_EQ(seat(kRight).score, me.table().score(1));
  EXPECT_EQ(me.scene().gameStream.size(), 1U);

  player.waitUntil([&] { return !me.scene().gameView->playstartAction && atHisTurn(); });
  player.settle();
  EXPECT_TRUE(me.seesTheDealersTable());
  EXPECT_EQ(me.scene().gameStream.size(), 1U);
  EXPECT_TRUE(me.scene().gameView->canOperateCard);
  EXPECT_TRUE(player.seesNode("Node_2d/timer_" + std::to_string(kBottom)));
}

// Under the rules 自摸加底 and 4番, a self-drawn win pays each loser its multiple and one base more.
TEST_F(MahjongRoom, AWinPaysByItsPatternsAndASelfDrawnOneABaseMore) {
  const struct {
    const char* hand;
    const char* draws;
    const char* fan;
    const char* won;
    const char* lost;
  } hands[] = {
      {"123456m 234777s 9s 1p", "1s 2s 3s 9s", "0番", "+6", "-2"},   // 平胡
      {"1p 123345678s 999s 2s", "1m 1m 1m 2s", "2番", "+15", "-5"},  // 清一色
  };
  for (const auto& each : hands) stack(0, each.hand, each.draws);
  me.createRoom(kBloodBattle,
                {.playRule = standin::mahjong::sichuan::kLastTile | standin::mahjong::sichuan::kHeavenAndEarth,
                 .cap = 16,
                 .hands = 2});
  for (const auto& [hand, draws, fan, won, lost] : hands) {
    me.playHand();
    player.waitForView(routes::MJGameEndView);
    EXPECT_EQ(player.textOf("player_1/Text_fan"), fan) << hand;
    EXPECT_EQ(player.textOf("player_1/Text_score"), won) << hand;
    for (const char* row : {"player_2", "player_3", "player_4"}) {
      EXPECT_EQ(player.textOf(std::string(row) + "/Text_score_lose"), lost) << hand;
    }
    player.tap("Button_ok");
  }
}

// The right seat's kong takes 2 from each, and the tile that he discards after it lets the player win: 平胡 and 杠上炮
// pay 2, and under 呼叫转移 the kong's 6 follow.
TEST_F(MahjongRoom, TheKongBeforeADiscardThatLetsAnotherWinPassesItsMoneyOn) {
  me.dealer.stacks.push_back({.banker = 0,
                              .hands = {{0, parseTiles("1p 123456m 234777s 9m")},
                                        {1, parseTiles("1111s 123456789p")},
                                        {2, parseTiles("123456789p 1357s")},
                                        {3, parseTiles("123456789p 1357s")}},
                              .draws = parseTiles("5p 9m")});
  me.createRoom(kBloodBattle, {.playRule = rule::kCallTransfer, .hands = 1});
  me.playHand();
  player.waitForView(routes::MJGameEndView);
  EXPECT_EQ(player.textOf("player_1/Text_hu"), "杠上炮 平胡 ");
  EXPECT_EQ(player.textOf("player_1/Text_score"), "+6");
  const auto& flows = me.scene().GameEndData->chairs[0].flowRecord;
  ASSERT_EQ(flows.size(), 3);
  EXPECT_EQ(flows[2].cbFlowType, static_cast<int>(mj::FlowKind::KongPassedOn));
  EXPECT_EQ(flows[2].lScore, 6);
}

// He kongs the right seat's discard, and the tile drawn for it wins: 平胡, a root and 杠上花 are 2番, which under
// 点杠花(点炮) the right seat pays alone, as for a discard, besides the kong's 2.
TEST_F(MahjongRoom, UnderTheDiscardersRuleTheBloomOfAClaimedKongIsPaidByTheDiscarder) {
  stack(0, "1p 123456m 234777s 9s", "7s 9s");
  me.createRoom(kBloodBattle, {.playRule = 256, .hands = 1});
  me.playHand();
  player.waitForView(routes::MJGameEndView);
  EXPECT_EQ(player.textOf("player_1/Text_fan"), "2番");
  EXPECT_EQ(player.textOf("player_1/Text_score"), "+6");
  EXPECT_EQ(player.textOf("player_2/Text_score_lose"), "-6");
  EXPECT_EQ(player.textOf("player_3/Text_score"), "+0");
}

// He kongs and never gets ready: when the wall has run out he pays each ready bot what its hand could win and gives
// back his kong's money.
TEST_F(MahjongRoom, ANotReadyPlayerPaysTheReadyOnesAndGivesBackHisKongMoney) {
  stack(0, "1111m 2589m 125589s", "");
  me.createRoom(kBloodBattle, {.hands = 1});
  awaitDeal();
  while (me.awaitMove()) {
    const auto& self = me.dealer.hand().players.at(0);
    const Stage stage = me.dealer.hand().stage;
    if (stage == Stage::MissingSuit) {
      me.chooseSuit(kDots);
    } else if (stage == Stage::Claims) {
      player.tap("Button_guo");
    } else if (self.melds.empty()) {
      player.tap("Button_gang");
    } else {
      me.discard(self.tiles.back());
    }
  }
  player.waitForView(routes::MJGameEndView);
  EXPECT_EQ(player.textOf("player_1/Text_hu"), "未听牌");
  EXPECT_EQ(player.textOf("player_1/Text_score_lose"), "-3");
  for (const char* row : {"player_2", "player_3", "player_4"}) {
    EXPECT_EQ(player.textOf(std::string(row) + "/Text_score"), "+1");
  }
}

TEST_F(MahjongRoom, ChatRulesAndTrusteeship) {
  me.createRoom(kBloodBattle, {.subGame = kThreeTwoSuits, .cap = 16, .hands = 4});
  playUntilOwnTurn();
  EXPECT_FALSE(seat(kTop).node->visible());

  player.tap("Button_chat");
  player.tapText("催啥子嘛，让我再想一下");
  EXPECT_TRUE(player.seesNode("player_1/pp_r"));
  EXPECT_THAT(host().audio.played, Contains(HasSubstr("BQuick_3.mp3")));
  player.tap("Button_rule");
  EXPECT_TRUE(player.sees("4番"));

  // The second discard in a row that he leaves to the clock brings the trustee.
  player.waitForNode("Button_tuoguan", 60);
  player.tap("Button_tuoguan");
  EXPECT_FALSE(player.seesNode("Node_tuoguan"));
  me.awaitMove();
  EXPECT_TRUE(me.seesTheDealersTable());
}

// The missing suit, a pong and one discard left to the clock are made or passed for him; a second discard in a row
// hands him to the trustee.
TEST_F(MahjongRoom, OnlyASecondMissedDiscardInARowBringsTheTrustee) {
  stack(0, "1112345m 55789s 19p", "5s 6s 7s 8s");
  me.createRoom(kBloodBattle, {});
  const auto& self = [this]() -> const standin::mahjong::Player& { return me.dealer.hand().players.at(0); };
  player.waitUntil([&] { return me.dealer.hand().stage == Stage::Turn; }, 60);
  player.waitUntil([&] { return self().discards.size() == 1; }, 60);
  player.waitForNode("Button_peng", 60);
  player.waitUntil([&] { return self().tiles.size() == 14; }, 60);
  EXPECT_FALSE(self().trustee);
  EXPECT_FALSE(player.seesNode("Button_peng"));
  EXPECT_FALSE(player.seesNode("Node_tuoguan"));

  player.waitUntil([&] { return self().discards.size() == 2; }, 60);
  EXPECT_TRUE(self().trustee);
  player.settle();
  EXPECT_TRUE(player.seesNode("Node_tuoguan"));
}

TEST_F(MahjongRoom, OneDismissalIsRefusedAndAnotherOutlastsALostLink) {
  me.dealer.secondsForATurn = 200;
  me.createRoom(kBloodBattle, {.subGame = kThreeTwoSuits, .hands = 4});
  playUntilOwnTurn();
  privateRooms().botVote = standin::PrivateRooms::BotVote::Refuse;
  player.tap("Button_setting");
  player.tap("Button_out");
  player.tap("Button_ok");
  player.waitForText("解散房间失败");
  EXPECT_FALSE(player.isOpen(routes::DismissView));
  player.tap("Button_ok");

  // This one is over by the time the link is back.
  serverSends<pb::CMDGRCancelRequest_210_5>("dwCurTime: 60");
  ASSERT_TRUE(player.isOpen(routes::DismissView));
  me.reconnect();
  EXPECT_FALSE(player.isOpen(routes::DismissView));

  // The vote begins unheard, so only the restore can tell of it.
  privateRooms().botVote = standin::PrivateRooms::BotVote::Agree;
  const int table = me.table().id();
  standin.game.cut();
  privateRooms().startVote(me.table(), 1);
  player.waitForView(routes::DismissView);
  player.tap("Button_agree");
  player.waitForNode("Image_GameFinish");
  EXPECT_FALSE(player.isOpen(routes::DismissView));
  EXPECT_TRUE(logged(fmt::format("the room at table {} has been dissolved by a vote (210/7)", table)));
}

TEST_F(MahjongRoom, APlayerWhoseTableIsShutInAHandIsSentBackToTheLobby) {
  me.createRoom(kBloodBattle, {.subGame = kThreeTwoSuits, .hands = 4});
  awaitDeal();
  me.table().close();
  player.settle();
  EXPECT_FALSE(player.isOpen(routes::MJGameScene));
  EXPECT_TRUE(player.isOpen(routes::GameLobbyLayer));
}

// The table's settings offer no dismissal here, but nothing else keeps a scene from asking for one.
TEST_F(MahjongRoom, ADismissalAskedForOutsideAnyRoomIsRefused) {
  me.enter(room(kBloodBattle, RoomType::Free));
  awaitDeal();
  me.scene().sendDismissMsg();
  player.waitForText("房间不存在或已解散");
  EXPECT_FALSE(player.isOpen(routes::DismissView));
}

// The bots agree at once, so the vote waits for the player, who has already asked for the next hand.
class VoteBetweenHands : public MahjongJourney, public testing::WithParamInterface<bool> {};

TEST_P(VoteBetweenHands, HoldsTheNextHandUntilItEnds) {
  const bool agreed = GetParam();
  me.createRoom(kBloodBattle, {.subGame = kThreeTwoSuits, .hands = 4});
  me.playHand();
  player.waitForView(routes::MJGameEndView);
  player.tap("Button_ok");
  const standin::Table& table = me.table();
  privateRooms().startVote(me.table(), 1);
  player.waitForView(routes::DismissView);
  player.wait(10);
  EXPECT_EQ(table.handsBegun(), 1);
  EXPECT_FALSE(me.scene().bStart);

  player.tap(agreed ? "Button_agree" : "Button_deny");
  if (agreed) {
    player.waitForNode("Image_GameFinish");
    EXPECT_FALSE(me.scene().bStart);
  } else {
    player.waitForText("解散房间失败");
    player.tap("Button_ok");
    awaitDeal();
    EXPECT_EQ(table.handsBegun(), 2);
  }
  EXPECT_EQ(standin.game.count<pb::CMDGRRequestReply_210_6>(), 1);
}

INSTANTIATE_TEST_SUITE_P(Both, VoteBetweenHands, testing::Bool(),
                         [](const auto& info) { return info.param ? "Dissolved" : "Refused"; });

// The end of the hand comes while its opening is still shown, as when a dismissal is agreed just as the hand begins.
// The configuration names the usual caps; any other cap still has a name in the waiting room and at the table.
struct CapName {
  int cap;
  std::string name;

  friend void PrintTo(const CapName& each, std::ostream* out) { *out << each.cap << " (" << each.name << ")"; }
};
class NamedCap : public MahjongJourney, public testing::WithParamInterface<CapName> {};

TEST_P(NamedCap, InTheRuleLineAndTheTablesRules) {
  privateRooms().secondsUntilBots.reset();
  me.createRoom(kBloodBattle, {.cap = GetParam().cap, .hands = 8});
  player.settle();
  EXPECT_TRUE(player.sees(fmt::format("游戏玩法: 血战到底 8局 {} ", GetParam().name)));
  const std::vector<std::string> rules = me.scene().getRuleTable();
  ASSERT_GE(rules.size(), 2);
  EXPECT_EQ(rules[1], GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Caps, NamedCap,
                         testing::Values(CapName{0, "不封顶"}, CapName{16, "4番"}, CapName{2, "1番"},
                                         CapName{64, "6番"}, CapName{1, "1倍"}, CapName{12, "12倍"}),
                         [](const auto& info) { return std::to_string(info.param.cap); });

// Each of the ten lines is read whole in the panel.
TEST_F(MahjongRoom, TheTablesRulePanelShowsEveryRuleOfTheRoomWhole) {
  const ListView& list = openEveryRule();
  const std::vector<std::string> rules = me.scene().getRuleTable();
  ASSERT_EQ(rules.size(), 10U);
  EXPECT_EQ(rules.back(), "呼叫转移");
  ASSERT_EQ(list.itemCount(), 10);
  for (int row = 0; row < list.itemCount(); ++row) {
    const Node& label = *list.item(row)->children().front();
    EXPECT_EQ(label.displayedText(), rules[row]);
    EXPECT_EQ(screen::areaInSight(label), label.worldBounds()) << rules[row] << " is cut";
  }
}

// The board grows with the list, and a touch on it, down to the last rule, leaves the list open; a touch beside it
// closes the list, and so does its button.
TEST_F(MahjongRoom, ATouchOnTheLastRuleLeavesTheRulePanelOpen) {
  const ListView& list = openEveryRule();
  ASSERT_EQ(list.itemCount(), 10);
  const Rect board = player.find<Node>("rule_bg")->worldBounds();
  for (int row = 0; row < list.itemCount(); ++row) {
    const Rect bounds = list.item(row)->worldBounds();
    EXPECT_EQ(bounds.intersection(board), bounds) << "row " << row + 1 << " lies off the board";
  }
  Node& last = *list.item(list.itemCount() - 1);
  const Vec2 beside{board.right() + 30, last.worldBounds().center().y};
  player.tap(&last);
  EXPECT_TRUE(player.seesNode("ListView_rule")) << "closed by a touch on its last rule";
  player.tap("Button_rule");
  EXPECT_FALSE(player.seesNode("ListView_rule"));

  player.tap("Button_rule");
  player.tapAt(beside);
  EXPECT_FALSE(player.seesNode("ListView_rule"));
}

class DismissedWhileDealt : public MahjongJourney, public testing::WithParamInterface<int> {};

TEST_P(DismissedWhileDealt, TheHandStaysOver) {
  me.createRoom(GetParam(), {.playRule = GetParam() == kBloodBattle ? rule::kSwapThree : 0, .hands = 4});
  player.waitUntil([&] { return me.scene().gameView->playstartAction; });
  serverSends<pb::sUserAction_200_126>("cbActionMask: 16 gangCardResult { cbCardCount: 1 cbCardData: 17 }");
  me.table().dismiss();
  const auto settlement = me.scene().traits.settlement;
  player.waitForView(settlement);
  player.wait(5);
  EXPECT_TRUE(player.isOpen(settlement));
  EXPECT_FALSE(me.scene().bStart);
  EXPECT_EQ(me.scene().gameStatus, phase::kHandOver);
  EXPECT_FALSE(player.seesNode("Button_gang")) << "the offer held during the opening outlasted the hand";
}

INSTANTIATE_TEST_SUITE_P(Both, DismissedWhileDealt, testing::Values(kBloodBattle, kJiangxi),
                         testing::PrintToStringParamName());

// He wins by his own draw in the second hand, and the room is dissolved before that hand ends: the totals, the
// scores as the counts, are those of the first hand, and so are his record and the room's.
TEST_F(MahjongRoom, AHandCutShortByTheDissolutionCountsInNoTotal) {
  set("bQuick", "false");
  const auto record = [this] {
    const standin::Account& self = standin.player();
    return std::array{self.wins, self.losses, self.draws, self.experience};
  };
  const auto totals = [this] {
    std::vector<std::array<std::int64_t, 7>> each;
    for (const mj::ChairResult& chair : me.scene().GameEndData->chairs) {
      const mj::ActionCensus& counts = chair.paiJuActionCensus;
      each.push_back({chair.lUserTmpScore, counts.wZiMoCount, counts.wJiePaoCount, counts.wDianPaoCount,
                      counts.wAnGangCount, counts.wMingGangCount, counts.wChaJiaoCount});
    }
    return each;
  };
  me.createRoom(kBloodBattle, {.hands = 4});
  me.playHand();
  player.waitForView(routes::MJGameEndView);
  const auto afterTheFirstHand = totals();
  const auto recordAfterTheFirstHand = record();
  stack(0, "1p 123345678s 999s 2s", "1m 1m 1m 2s");
  player.tap("Button_ok");
  awaitDeal();
  while (me.dealer.hand().players.at(0).wins.empty() && me.awaitMove()) me.move();
  ASSERT_FALSE(me.dealer.hand().players.at(0).wins.empty());
  ASSERT_TRUE(me.table().inHand());
  privateRooms().startVote(me.table(), 1);
  player.tap("Button_agree");
  player.waitForNode("Image_GameFinish");

  EXPECT_EQ(totals(), afterTheFirstHand);
  EXPECT_EQ(player.textOf("player_1/Text_Num_1"), std::to_string(afterTheFirstHand[0][1]));
  EXPECT_EQ(record(), recordAfterTheFirstHand);

  player.tap("Button_ok");
  player.tap("Button_Battle");
  player.waitForNode("Text_Total");
  player.wait(1.5);
  const std::vector<Node*> rooms = player.findAll("Text_Total");
  const Node* newest = *std::ranges::max_element(rooms, {}, [](const Node* room) { return room->worldPosition().y; });
  EXPECT_EQ(newest->displayedText(), "共 1 局");
}

// A popup of the lobby that opened by itself just before the room's table, which covers it.
TEST_F(MahjongRoom, ALobbyPopupUnderTheTableHoldsBackNoResults) {
  player.logIn();
  UIManager->openUI(routes::FirstRechargeView.path);
  me.createRoomFromTheLobby(kBloodBattle, {.playRule = rule::kSwapThree, .hands = 4});
  ASSERT_TRUE(player.isOpen(routes::FirstRechargeView));
  player.waitUntil([&] { return me.scene().bStart; });
  me.table().dismiss();
  player.waitForView(me.scene().traits.settlement);
}

TEST_F(MahjongRoom, ALobbyPopupShownAgainAtTheTableIsShownOverIt) {
  player.logIn();
  UIManager->openUI(routes::FirstRechargeView.path);
  me.createRoomFromTheLobby(kBloodBattle, {.playRule = rule::kSwapThree, .hands = 4});
  UIManager->openUI(routes::FirstRechargeView.path);
  const std::vector<Node*> drawn = stage().uiNode()->children();
  const auto place = [&](std::string_view path) { return std::ranges::find(drawn, path, &Node::name) - drawn.begin(); };
  EXPECT_GT(place(routes::FirstRechargeView.path), place(routes::MJGameScene.path));
}

TEST_F(MahjongRoom, AJiangxiHandWithMinesFromTheRevealToTheFinalResult) {
  stack(0, "12311m 23467s 555z 9s", "335s 6z 8s");
  me.dealer.stacks.back().upperJing = tile("1z");
  me.dealer.stacks.back().lowerJing = tile("1m");
  me.createRoom(kJiangxi, {.playRule = rule::kMines});
  awaitFirstMove();
  JingDisplay& jing = me.scene().gameView->jing;
  EXPECT_EQ(standin.game.count({200, 4}), 1);
  EXPECT_TRUE(player.seesNode("Panel_XiaJing/Image_Card0"));
  me.discard(tile("9s"));

  // The five of bamboo would win at once, but it also makes a chow in three ways.
  player.waitUntil([&] { return player.seesNode("Button_chi"); });
  player.tap("Button_chi");
  player.tap("Node_choose_Chi/Button_2");
  EXPECT_THAT(tilesAt(kBottom).specialCards.at(0).cbEatCards, ElementsAre(tile("4s"), tile("6s")));
  me.reconnect();
  EXPECT_TRUE(me.seesTheDealersTable());
  EXPECT_THAT(jing.getJingInfo(), ElementsAre(tile("1z"), tile("2z")));

  me.playHand();
  EXPECT_EQ(standin.game.count({200, 4}), 1);
  EXPECT_EQ(standin.game.count({200, 5}), 1);
  EXPECT_THAT(jing.lowerPair(), ElementsAre(tile("1m"), tile("2m")));
  player.tap("Button_ok");
  EXPECT_TRUE(player.seesNode("Image_GameFinish"));
}

// Before the first hand, a restore gives the chair's total to its seat as well as to its user's record.
TEST_F(MahjongRoom, AJiangxiWaitingRoomRestoredKeepsEachTotalAtItsSeat) {
  privateRooms().secondsUntilBots.reset();
  me.createRoom(kJiangxi, {});
  player.settle();
  serverSends<pb::sNMStatusFree_100_101>("wHadPlayCount: 0 lUserTmpScore: [30, -10]");
  ASSERT_EQ(me.scene().gameStatus, phase::kWaiting);
  EXPECT_EQ(seat(kBottom).score, 30);
  EXPECT_EQ(AllGameManager->GetMeUserItem()->lUserTmpScore, 30);
}

TEST_F(MahjongRoom, OnceAJiangxiHandIsDealtEvenItsOwnerNeedsAVoteToEndIt) {
  stack(0, "12311m 23467s 555z 9s", "");
  me.createRoom(kJiangxi, {});
  awaitDeal();
  player.tap("Button_setting");
  ASSERT_EQ(me.scene().gameStatus, phase::kWaiting);
  player.tap("Button_out");
  EXPECT_TRUE(player.sees("确定申请解散房间？"));
}

// The lower wild tiles have paid him at the deal, but a hand that the room's dissolution cuts short counts for nothing.
TEST_F(MahjongRoom, AJiangxiHandCutShortByADissolutionLeavesTheTotalsAsTheyWere) {
  stack(0, "12311m 23467s 555z 9s", "");
  me.dealer.stacks.back().lowerJing = tile("1m");
  me.createRoom(kJiangxi, {.hands = 4});
  playUntilOwnTurn();
  ASSERT_GT(me.table().seat(0).handScore, 0);
  player.tap("Button_setting");
  player.tap("Button_out");
  player.tap("Button_ok");
  player.waitForNode("Image_GameFinish");
  for (const mj::ChairResult& result : me.scene().GameEndData->chairs) {
    EXPECT_EQ(result.lGameScore, 0);
    EXPECT_EQ(result.lUserTmpScore, 0);
    EXPECT_EQ(result.sTagUserGetInfo.lJingDownScore, 0);
  }
}

// Nobody holds a wild tile: seven pairs are worth 2, and 德中德 multiplies them by 4, which each of the three pays.
TEST_F(MahjongRoom, AJiangxiWinPaysTheProductOfItsPrices) {
  stack(0, "9p 1155m 3388s 6699s 2p", "7m 7m 7m 2p");
  me.dealer.stacks.back().upperJing = me.dealer.stacks.back().lowerJing = tile("4z");
  me.createRoom(kJiangxi, {.hands = 2});
  me.playHand();
  player.waitForView(routes::JXMJGameEndView);
  EXPECT_EQ(player.textOf("player_1/Text_hu"), "上精+0 下精+0 奖励分+0 胡牌分+24");
  EXPECT_EQ(player.textOf("player_1/Text_score"), "+24");
  EXPECT_EQ(me.scene().GameEndData->dwChiHuRight, (1U << 9) | (1U << 12));
}

TEST_F(MahjongRoom, JiangxiScoresMoveDuringPlayAndOnceAfterAWin) {
  me.createRoom(kJiangxi, {});
  const auto gainFromAChange = [this] {
    const std::int64_t before = seat(kBottom).score;
    serverSends<pb::sNMScoreChange_200_109>("lChangeScore: [30, -30]");
    return seat(kBottom).score - before;
  };
  awaitDeal();
  EXPECT_EQ(gainFromAChange(), 0);
  playUntilOwnTurn();
  EXPECT_EQ(gainFromAChange(), 30);
  serverSends<pb::sNMChiHu_200_107>("wChiHuUser: 1 wProviderUser: 1");
  EXPECT_EQ(gainFromAChange(), 30);
  EXPECT_EQ(gainFromAChange(), 0);
}

TEST_F(MahjongRoom, ARestartInTheSwapReturnsToATableOfThree) {
  me.createRoom(kBloodBattle, {.subGame = kThreeTwoSuits, .playRule = rule::kSwapThree});
  awaitFirstMove();
  me.move();
  player.waitUntil([this] { return me.scene().gameView->swap.isHuanAnimation(); });
  me.dealer.secondsToThink = me.dealer.secondsForATurn = 1000;
  restart();
  player.logIn(Player::Popups::Keep);
  player.waitForView(routes::MJGameScene);
  player.settle();
  EXPECT_TRUE(me.seesTheDealersTable());
  EXPECT_FALSE(seat(kTop).node->visible());
}

TEST_F(MahjongRoom, UnusedEntriesOfATableOfTwoAreNotRead) {
  me.createRoom(kBloodBattle, {.subGame = kTwoTwoSuits});
  playUntilOwnTurn();
  serverSends<pb::sDIGNQUE_200_120>("cbDingQue: [1, 2, 0, 0]");
  EXPECT_EQ(tilesAt(kBottom).queValue, 1);
  serverSends<pb::gameStatus_100_101>(
      "sStatusPlay { gameConfig { wSubGameID: 4 wPlayRule: 2 } cbHuanSanZhang: [1, 1, 0, 0] }");
  EXPECT_EQ(me.scene().gameStatus, phase::kPlay);
}

// The snapshot of a server while the player may pong the discard of chair 1: the discard lies on its row, under the
// pointer, and the buttons are back.
TEST_F(MahjongRoom, ASnapshotWithAClaimOpenKeepsTheDiscardOnItsRow) {
  me.dealer.secondsToThink = me.dealer.secondsForATurn = 1000;
  me.createRoom(kBloodBattle, {.hands = 4});
  awaitFirstMove();
  std::string discards;
  for (int slot = 0; slot < 4 * 55; ++slot) discards += slot == 0 ? "0" : slot == 55 ? ", 37" : ", 0";
  serverSends<pb::gameStatus_100_101>(
      "sStatusPlay { gameConfig { wPlayCountRule: 4 } wCurrentUser: 1 wOutCardUser: 1 cbOutCardData: 37 "
      "cbActionMask: 8 cbActionCard: 37 cbDingque: [0, 1, 1, 1] cbCardCount: [13, 13, 13, 13] "
      "cbCardData: [17, 18, 19, 20, 21, 22, 23, 24, 25, 37, 37, 40, 41] cbDiscardCount: [0, 1, 0, 0] "
      "cbDiscardCard: [" +
      discards + "] }");
  EXPECT_EQ(tilesAt(kRight).outCards, Tiles{37});
  EXPECT_EQ(tilesAt(kRight).outCardNodes.size(), 1U);
  EXPECT_TRUE(player.seesNode(fmt::format("card2d_{}/cardPoint", kRight)));
  EXPECT_TRUE(player.seesNode("Button_peng"));
  EXPECT_TRUE(player.seesNode("Button_guo"));
}

// Only the offer in his own turn and the arrows wait for the start animation; a draw or an offer on a discard shows as
// it comes.
class DuringTheOpening : public MahjongJourney, public testing::WithParamInterface<int> {};

TEST_P(DuringTheOpening, OnlyOffersInHisTurnAndArrowsWait) {
  const bool jiangxi = GetParam() == kJiangxi;
  stack(0, "123456789m 11122s", "");
  me.dealer.stacks.back().upperJing = me.dealer.stacks.back().lowerJing = tile("1z");
  me.createRoom(GetParam(), {});
  awaitDeal();
  ASSERT_TRUE(me.scene().gameView->playstartAction);
  if (jiangxi) {
    serverSends<pb::sNMSendCard_200_102>("wCurrentUser: 1");
    serverSends<pb::sNMOperateNotify_200_103>("cbActionMask: 8 cbActionCard: 17");
  } else {
    serverSends<pb::sSendCard_200_102>("wCurrentUser: 1");
    serverSends<pb::sOperateNotify_200_104>("cbActionMask: 8 cbActionCard: 17");
  }
  EXPECT_EQ(tilesAt(kRight).handCards.size(), 14U);
  EXPECT_TRUE(player.seesNode("Button_peng"));

  serverSends<pb::sUserAction_200_126>("cbActionMask: 64");
  if (jiangxi) {
    serverSends<pb::sNMKeHuArrow_200_131>("cbCardData: 9");
  } else {
    serverSends<pb::sKeHuArrow_200_123>("keHuArrow { cbCardData: 9 }");
  }
  const auto nineMarked = [this] {
    for (const auto& node : tilesAt(kBottom).handCardNodes) {
      if (node->value == tile("9m")) return node->huType;
    }
    return false;
  };
  EXPECT_FALSE(player.seesNode("Button_hu"));
  EXPECT_FALSE(nineMarked());
  ASSERT_TRUE(me.scene().gameView->playstartAction);
  player.waitUntil([this] { return !me.scene().gameView->playstartAction; });
  EXPECT_TRUE(player.seesNode("Button_hu"));
  EXPECT_TRUE(nineMarked());
}

INSTANTIATE_TEST_SUITE_P(Both, DuringTheOpening, testing::Values(kBloodBattle, kJiangxi),
                         testing::PrintToStringParamName());

// His hand lies dealt while the opening plays, but his first turn, with the offer and the arrows that wait for the
// opening, begins when it ends: a tile that he taps twice meanwhile stays in his hand, where the offer still fits it.
TEST_F(MahjongRoom, HisFirstTurnBeginsWhenTheOpeningEnds) {
  me.dealer.botsAreIdle = true;
  me.dealer.stacks.push_back({.banker = 0});
  me.dealer.stacks.back().hands[0] = parseTiles("1111p 23456789s 99p");
  me.createRoom(kBloodBattle, {.subGame = kThreeTwoSuits, .hands = 4});
  awaitDeal();
  ASSERT_TRUE(me.scene().gameView->playstartAction);
  me.discard(tile("9p"));
  player.settle();
  EXPECT_EQ(standin.game.count<pb::cOutCard_200_1>(), 0);
  EXPECT_TRUE(tilesAt(kBottom).outCards.empty());
  ASSERT_TRUE(me.scene().gameView->playstartAction);

  player.waitUntil([this] { return !me.scene().gameView->playstartAction; });
  EXPECT_TRUE(player.seesNode("Button_gang"));
  me.discard(tile("9p"));
  player.settle();
  EXPECT_EQ(tilesAt(kBottom).outCards, Tiles{tile("9p")});
  EXPECT_FALSE(player.seesNode("Button_gang"));
}

// A deal that offers the banker his kong itself: the offer and his clock wait for the opening like the offers that
// follow the deal, and his turn then has its full time.
TEST_F(MahjongRoom, TheDealsOwnOfferAndTheFirstClockWaitForTheOpening) {
  privateRooms().secondsUntilBots.reset();
  me.createRoom(kBloodBattle, {.subGame = kThreeTwoSuits, .hands = 4});
  player.settle();
  serverSends<pb::sGameStart_200_100>(
      "wBankerUser: 0 wCurrentUser: 0 cbUserAction: 16 gangCardResult { cbCardCount: 1 cbCardData: 17 } "
      "cbLeftCardCount: 60 cbCardData: [17, 17, 17, 17, 18, 19, 20, 21, 22, 23, 24, 25, 33, 33]");
  ASSERT_TRUE(me.scene().gameView->playstartAction);
  EXPECT_EQ(tilesAt(kBottom).handCards.size(), 14U);
  player.wait(1);
  EXPECT_FALSE(player.seesNode("Button_gang"));
  EXPECT_FALSE(player.seesNode(fmt::format("Node_2d/timer_{}", kBottom)));

  player.waitUntil([this] { return !me.scene().gameView->playstartAction; });
  EXPECT_TRUE(player.seesNode("Button_gang"));
  EXPECT_TRUE(player.seesNode(fmt::format("Node_2d/timer_{}", kBottom)));
  EXPECT_EQ(player.textOf("Node_2d/Text_time"), "15");
}

// The banker's discard during the opening is claimed at once, with a pong or a win: no tile is left on a discard row,
// yet the hand has moved on, and the end of the opening leaves the turn where the claim put it.
enum class Claim { Pong, Win };

void PrintTo(Claim claim, std::ostream* out) { *out << (claim == Claim::Pong ? "Pong" : "Win"); }

class AClaimDuringTheOpening : public MahjongJourney, public testing::WithParamInterface<Claim> {};

TEST_P(AClaimDuringTheOpening, KeepsTheTurnWhereItPutIt) {
  privateRooms().secondsUntilBots.reset();
  me.createRoom(kBloodBattle, {.subGame = kThreeTwoSuits, .hands = 4});
  player.settle();
  serverSends<pb::sGameStart_200_100>(fmt::format("wBankerUser: 2 wCurrentUser: 2 cbLeftCardCount: 60 cbCardData: [{}]",
                                                  fmt::join(parseTiles("123456789s 2468p"), ", ")));
  const TileValue claimed = tile("5p");
  serverSends<pb::sOutCard_200_101>(fmt::format("wOutCardUser: 2 cbOutCardData: {}", claimed));
  int turn = kRight;
  if (GetParam() == Claim::Pong) {
    serverSends<pb::sOperateResult_200_105>(
        fmt::format("wOperateUser: 1 wProvideUser: 2 cbOperateCode: {} cbOperateCard: {}", kPong, claimed));
  } else {
    serverSends<pb::sChiHu_200_108>(
        fmt::format("wChiHuUser: 1 wProviderUser: 2 cbChiHuCard: {} cbWinOrder: 1", claimed));
    serverSends<pb::sSendCard_200_102>(fmt::format("wCurrentUser: 0 cbCardData: {}", tile("9s")));
    turn = kBottom;
  }
  ASSERT_TRUE(tilesAt(kLeft).outCards.empty());
  ASSERT_TRUE(me.scene().gameView->playstartAction);

  player.waitUntil([this] { return !me.scene().gameView->playstartAction; });
  player.settle();
  EXPECT_TRUE(player.seesNode(fmt::format("Node_2d/timer_{}", turn)));
  EXPECT_FALSE(player.seesNode(fmt::format("Node_2d/timer_{}", kLeft)));
}

INSTANTIATE_TEST_SUITE_P(Sichuan, AClaimDuringTheOpening, testing::Values(Claim::Pong, Claim::Win),
                         testing::PrintToStringParamName());

TEST_F(MahjongRoom, ASnapshotDuringTheStartAnimationTakesThePlaceOfTheDeal) {
  me.createRoom(kJiangxi, {.hands = 4});
  awaitDeal();
  ASSERT_TRUE(me.scene().gameView->playstartAction);
  AllGameManager->sendGameOption();
  me.awaitMove();
  EXPECT_EQ(player.textOf("Panel_Normal/Text_game_count"), "1/4");
  EXPECT_TRUE(me.seesTheDealersTable());
}

// Out of his turn the help button shows while there is a hint to show; an answer without tiles is none, unless it
// says that every tile wins.
TEST_F(MahjongRoom, TheHelpButtonShowsOnlyForAHintWithTiles) {
  me.dealer.stacks.push_back({.banker = 0});
  me.createRoom(kBloodBattle, {.subGame = kThreeTwoSuits, .hands = 4});
  playUntilOwnTurn();
  me.dealer.secondsToThink = me.dealer.secondsForATurn = 1000;
  me.move();
  const struct {
    const char* hint;
    bool shown;
  } answers[] = {
      {"keHuData { cbKeHuCount: 1 keHuDataList { cbCardData: 25 wRate: 1 cbRemain: 2 } }", true},
      {"keHuData { cbKeHuCount: 0 }", false},
      {"keHuData { cbKeHuCount: 255 }", true},
      {"keHuData { cbKeHuCount: 3 }", false},
  };
  for (const auto& [hint, shown] : answers) {
    serverSends<pb::sKeHuData_200_124>(hint);
    player.wait(1.2);
    EXPECT_EQ(player.seesNode("Button_HuHelp"), shown) << hint;
  }
}

TEST_F(MahjongRoom, ChairsOutsideTheTableChangeNothingAndShortListsDoNoHarm) {
  me.createRoom(kBloodBattle, {.subGame = kThreeTwoSuits, .hands = 4});
  playUntilOwnTurn();
  for (const std::string chair : {"3", "65535", "-2147483648"}) {
    serverSends<pb::sOutCard_200_101>("cbOutCardData: 17 wOutCardUser: " + chair);
    serverSends<pb::sOperateResult_200_105>("cbOperateCode: 8 cbOperateCard: 17 wOperateUser: " + chair);
    serverSends<pb::sChiHu_200_108>("cbChiHuCard: 17 wChiHuUser: " + chair);
    serverSends<pb::sGameNotify_200_122>("m_notifyType: 2 m_wChairID: " + chair);
    serverSends<pb::sTrustee_200_107>("bTrustee: true wChairID: " + chair);
  }
  serverSends<pb::CMDGRSUserChat_3_201>(
      fmt::format("wChatLength: 1 dwChatColor: 99 dwSendUserID: {}", standin.player().id));
  EXPECT_TRUE(me.seesTheDealersTable());

  serverSends<pb::sOutCard_200_101>("cbOutCardData: 49 wOutCardUser: 1");  // an honour
  serverSends<pb::sHuanSanZhang_200_121>("cbSice: 2147483647");
  serverSends<pb::sDIGNQUE_200_120>("cbDingQue: 77");
  serverSends<pb::gameStatus_100_101>(
      "sStatusPlay { cbCardCount: [-1, 2000000000] ChiHuRight { chihuCount: 2000000000 } }");
  serverSends<pb::sGameEnd_200_106>("cbCardCount: [2147483647, 2147483647, -5] cbCardData: [17, 999] wFlowCount: 9");
  player.waitForView(routes::MJGameEndView);
}

TEST_F(MahjongRoom, TheWinBadgesOfTheSideSeatsLeaveTheirPlayersInSight) {
  me.createRoom(kBloodBattle, {});
  playUntilOwnTurn();
  for (const int side : {kRight, kLeft}) me.scene().gameView->effects.playAnimation(side, Effect::SelfDrawn);
  player.wait(1.5);
  for (const int side : {kRight, kLeft}) {
    const Rect badge = screen::areaInSight(*player.find<Node>(fmt::format("huNode_{}", side)));
    const Rect head = screen::areaInSight(*player.find<Node>(fmt::format("player_{}/Button_player", side)));
    EXPECT_FALSE(badge.empty()) << side;
    EXPECT_FALSE(badge.intersects(head)) << "the badge of seat " << side << " lies on its player";
  }
}

TEST_F(MahjongRoom, EdgeButtonsMoveOutOnAWideScreen) {
  setScreenSize({1534, 750});
  me.createRoom(kJiangxi, {});
  EXPECT_NEAR(player.centerOf("Node_waitLayer/Button_exit").x, 62, 0.1);
  playUntilOwnTurn();
  EXPECT_NEAR(player.centerOf("Button_rule").x, 56, 0.1);
  EXPECT_NEAR(player.centerOf("Button_chat").x, 1534 - 58 - 50, 0.1);
  me.move();
  me.awaitMove();
  EXPECT_TRUE(me.seesTheDealersTable());
}

TEST_F(MahjongRoom, JiangxiChairsOutsideTheTableAndOddRecordsDoNoHarm) {
  me.createRoom(kJiangxi, {.playRule = kJiangxiForThree});
  playUntilOwnTurn();
  for (const std::string chair : {"3", "65535", "-2147483648"}) {
    serverSends<pb::sNMOutCard_200_101>("cbOutCardData: 17 wOutCardUser: " + chair);
    serverSends<pb::sNMOperateResult_200_104>("cbOperateCode: 1 cbOperateCard: 17 cbWeaveItem: [999] wOperateUser: " +
                                              chair);
    serverSends<pb::sNMSendCard_200_102>("cbCardData: 17 wCurrentUser: " + chair);
    serverSends<pb::sNMTrustee_200_106>("bTrustee: true wChairID: " + chair);
    serverSends<pb::sNMSubRecharge_200_129>("dwTimeCount: 3 wChairID: " + chair);
    serverSends<pb::sNMSubSdefeated_200_130>("lCurScore: 3 wChairID: " + chair);
    serverSends<pb::SUBSGOLDCHANGE_200_113>("lChangeScore: 3 wChairID: " + chair);
  }
  EXPECT_TRUE(me.seesTheDealersTable());
  serverSends<pb::sNMScoreChange_200_109>("lChangeScore: [9223372036854775807, 9223372036854775807]");
  serverSends<pb::sNMJingScoreInfo_200_112>(
      "cbJingType: 99 sMuilet { cbJingRight: 255 cbJingCards: [999, -1] cbJingCardCount: [-5] wFirstChair: 65535 } "
      "sMuilet {} sMuilet {} sMuilet {} sMuilet {} sMuilet {}");
  serverSends<pb::sNMJingScoreInfo_200_112>("cbJingType: 3 sMuilet { wFirstChair: 7 }");
  serverSends<pb::sNMChiHu_200_107>("cbChiHuCard: 999 wChiHuUser: 65535 wProviderUser: 7");
  EXPECT_EQ(me.scene().gameStatus, 3);
  serverSends<pb::sNMKeHuData_200_132>("cbKeHuCount: 2000000000 keHuDataList { cbCardData: 999 }");
  serverSends<pb::sNMKeHuArrow_200_131>("cbCardData: [999, -1]");
  player.wait(20);
  serverSends<pb::sNMStatusPlay_100_101>("cbCardCount: [-1, 2000000000] wCurrentUser: 65535 cbCountDown: 4000000000");
  serverSends<pb::sNMGameEnd_200_105>(
      "wWinOrder: 65535 dwChiHuRight: 1 cbChiHuCardData: 999 cbCardData: [17, 999] wFlowCount: 9 cbPaLouUserDi: -3");
  player.waitForView(routes::JXMJGameEndView);
  player.wait(2);
}

}  // namespace
}  // namespace parlour::test
