#include "client/app/Common/MatchFlow.h"
#include "client/app/DataCenter.h"
#include "client/model/TextTable.h"
#include "client/routes/Activities.h"
#include "client/routes/Doudizhu.h"
#include "client/routes/Mahjong.h"
#include "client/routes/Shop.h"
#include "proto/doudizhu.pb.h"
#include "proto/gameUserCmd.pb.h"
#include "proto/immediateMatch.pb.h"
#include "standin/games/Matches.h"
#include "standin/games/mahjong/Mahjong.h"
#include "support/Journey.h"
#include "support/RoomsGround.h"

namespace parlour::test {
namespace {

using routes::EliminatePanel;
using SitDown = pb::CMDGRUserSitDown_3_3;

class Match : public RoomsGround<Journey> {
 protected:
  void openList() {
    logInAtBareTables();
    player.tap("Button_Match");
    player.tap("Button_XZDD");
  }

  // Gives the name of the movement that the panel's figure is playing, which is how the tests tell
  // a promotion, an elimination and a prize apart.
  std::string animation() { return player.find<Armature>("ArmatureNode")->movement(); }

  standin::Matches& matches = standin.area<standin::Matches>();
};

TEST_F(Match, TheHallListsAGamesMatchesByTab) {
  auto& rooms = standin.area<standin::RoomList>();
  // The six matches belong to kind 202, so they must show up under that game's button, and the
  // last of them has to be within reach of a tap.
  for (int n = 1; n <= 6; ++n) {
    rooms.add({.kind = 202,
               .type = standin::RoomType::TimedMatch,
               .name = fmt::format("加场{}", n),
               .node = 2,
               .fee = 7,
               .field = {4}});
  }
  openList();
  EXPECT_TRUE(player.sees("2000金豆") && player.sees("每日免费3次"));
  player.tap("Button_Tab2");
  EXPECT_TRUE(player.sees("10参赛券"));
  EXPECT_FALSE(player.sees("2000金豆"));

  player.tap("Button_Back");
  player.tap("Button_XLCH");
  player.tap("Button_Tab3");
  player.tapText("加场6");
  EXPECT_TRUE(player.isOpen(routes::MatchInfoView));
  EXPECT_EQ(standin.game.last<pb::CmdGrLogonMobile_1_2>().wgameid(), 202);
  player.tap("Button_Back");
  // The details view needs the game link to the chosen room; going back from it has to close that
  // link too.
  EXPECT_FALSE(AllGameManager->isconnect());

  player.tap("Button_Back");
  player.tap("Button_Back");
  EXPECT_TRUE(player.isOpen(routes::GameLobbyLayer));
}

TEST_F(Match, TheHallLeadsToTheSeasonTheLeaderboardTheShopAndAPrizesTip) {
  const std::pair<const char*, ViewPath> doors[] = {{"Panel_Rank", routes::WarfareLayerV3},
                                                    {"Panel_warfare", routes::WarfareLayerV3},
                                                    {"rank_1", routes::RankView},
                                                    {"Image_addTicket", routes::ExchangeShopView}};
  player.logIn();
  player.tap("Button_Match");
  // Each view is closed again before the next button is tapped, as ElementsAre demands exactly two
  // open views: the hall and the one just opened.
  for (const auto& [button, view] : doors) {
    SCOPED_TRACE(button);
    player.tap(button);
    EXPECT_THAT(UIManager->openPaths(), testing::ElementsAre(routes::MatchView.path, view.text));
    UIManager->closeUI(view.text);
  }
  player.tap("Button_XZDD");
  player.tapText("5万金豆淘汰赛");
  player.tap("ListView_2/Panel_2/Image_Icon");
  EXPECT_TRUE(player.isOpen(routes::Itemview));
}

TEST_F(Match, AClosedSeasonCountsDownInTwoDigits) {
  player.logIn();
  // The ten minutes on top of 120 days keep the count of whole days at 120 while the clock runs on
  // during the test. The hall has room for two digits and stops at 99, whereas the tip names the
  // full 120.
  GDataCenter->getWarfareData().seasonTimeInfo = {.NextStartTime = clock.seconds() + 120 * 86'400 + 600,
                                                  .IsOffMatch = true};
  player.tap("Button_Match");
  EXPECT_EQ(player.textOf("Text_num_1") + player.textOf("Text_num_2") + player.textOf("Text_unit"), "99天");
  player.tap("Panel_Rank");
  EXPECT_TRUE(player.sees("新赛季将在120天后开启"));
}

TEST_F(Match, TheStoreReviewOpensOnTheListWithoutFortuneCards) {
  set("G_IOSAudit", "true");
  player.logIn();
  // The view is asked for with JXMJ and has to settle on MJ. It opens on the list itself, so a
  // single Back leaves it; in the usual hall, Back leads from the list to the hall first.
  switchUI(routes::MatchView, {GameKindID::JXMJ});
  EXPECT_EQ(GlobalUserItem->dwGameID, GameKindID::MJ);
  EXPECT_TRUE(player.seesNode("Button_Join"));
  EXPECT_FALSE(player.seesNode("Text_ZoDou") || player.seesNode("Button_Tab2"));
  player.tap("Button_Back");
  EXPECT_FALSE(player.isOpen(routes::MatchView));
}

TEST_F(Match, APlayerSignsUpWaitsAndLeaves) {
  // With no time set for filling, the match does not start, and the wait lasts until the player
  // leaves it.
  matches.secondsToFill.reset();
  openList();
  const std::int64_t gold = standin.player().gold;
  player.tapText("2万金豆快速赛");
  player.waitForNode("Button_3");
  // Opening the details must not sign the player up yet; the sit-down belongs to the button there.
  EXPECT_EQ(standin.game.count<SitDown>(), 0);
  EXPECT_EQ(player.textOf("Text_PlayerNum"), "4");
  EXPECT_TRUE(player.sees("x20000"));

  player.tap("Button_3");
  // The extra 0.2 seconds put the reading safely between two ticks, so the clock shows 3s and not
  // 2s.
  player.wait(3.2);
  EXPECT_EQ(player.textOf("Text_Count"), "5/12");
  EXPECT_EQ(player.textOf("Text_Time"), "3s");
  EXPECT_THAT(player.textOf("Text_rule"), testing::StartsWith("游戏玩法: 2局 4番 换三张 海底捞月 "));

  player.tap("Button_Leave");
  player.tap("Button_no");
  EXPECT_EQ(standin.game.count<pb::CMDGRLEAVEMATCH_10_5>(), 0);
  player.tap("Button_Leave");
  player.tap("Button_yes");
  EXPECT_FALSE(player.isOpen(routes::MatchWaitView));
  // The gold was noted before the sign-up, so whatever the entry cost has to be back after
  // leaving.
  EXPECT_EQ(standin.player().gold, gold);
}

TEST_F(Match, AWaitWhoseLinkIsGoneIsLeftForTheHall) {
  matches.secondsToFill.reset();
  openList();
  player.tapText("2万金豆快速赛");
  player.tap("Button_3");
  player.waitForView(routes::MatchWaitView);

  // With the game link down, no leave message can go out or be answered. The waiting view has to
  // close on the player's word alone, and the count below confirms that nothing was sent.
  standin.game.takeDown();
  player.wait(0.5);
  player.tap("Button_Leave");
  player.tap("Button_yes");
  EXPECT_FALSE(player.isOpen(routes::MatchWaitView));
  EXPECT_TRUE(player.isOpen(routes::MatchView));
  EXPECT_EQ(standin.game.count<pb::CMDGRLEAVEMATCH_10_5>(), 0);
}

TEST_F(Match, TheDetailsListOnlyTheRanksThatAreThere) {
  player.logIn();
  const MatchReward first{1, "6", "100", "", ""}, unranked{0, "6", "5", "", ""}, second{2, "6", "50", "", ""};
  // Both cases end with one row, for different reasons. The first announces 5 rewards but holds
  // two, of which the one with rank 0 is dropped. The second holds two ranked rewards but
  // announces 1, so the list stops after the first.
  for (const auto& [count, rewards] : {std::pair{5, std::vector{first, unranked}}, {1, {first, second}}}) {
    openUI(routes::MatchInfoView, {{}, {.wRewardCount = count, .MatchRewardInfo = rewards}});
    EXPECT_EQ(player.find<ListView>("ListView_2")->itemCount(), 1) << count;
    closeUI(routes::MatchInfoView);
  }
}

TEST_F(Match, TheDailyLimitStopsTheSignUp) {
  // The free entries are used up before the log-in, so the button in the details meets the limit:
  // a tip, a closed link and no sit-down.
  standin.player().freeEntries.value = {0};
  openList();
  player.tapText("每日免费赛");
  player.tap("Button_3");
  EXPECT_TRUE(player.sees(lobbyText("Tips_match_limit")));
  player.tap("Button_yes");
  EXPECT_FALSE(player.isOpen(routes::MatchInfoView));
  EXPECT_FALSE(AllGameManager->isconnect());
  EXPECT_EQ(standin.game.count<SitDown>(), 0);
}

TEST_F(Match, TheSignUpForAFreeDouDiZhuMatchOpensItsTable) {
  player.logIn();
  GlobalUserItem->dwGameID = GameKindID::DDZ;
  AllGameManager->bPickup = true;
  openUI(routes::MatchInfoView)->showBtn();
  player.tap("app.Lobby.MatchInfoView/Button_3");
  player.waitForNode("Node_ming_start");
  // The table opens before any sit-down is sent; the player still has the buttons of
  // Node_ming_start to choose from.
  EXPECT_EQ(standin.game.count<SitDown>(), 0);
}

TEST_F(Match, ThePanelFollowsAPlayerUpTheLadderAndOut) {
  // The first table ends with rank 5 and goes on, the second with rank 11 and is out. The list is
  // consumed one rank for each table.
  matches.forcedRanks = {5, 11};
  openList();
  player.tapText("5000金豆");
  player.waitForText("组桌中", 60);
  EXPECT_EQ(player.textOf("TextRank"), "F/bc");
  EXPECT_TRUE(player.sees("24进12") && player.sees("12进4") && player.sees("决赛"));
  player.wait(1);
  // One stage has been passed, so the arrow stands over the second column.
  EXPECT_EQ(player.find("Image_Arrow")->x(), player.find("Image_ProRank_2")->x());
  EXPECT_EQ(animation(), "xunhuan_jinji");

  // The panel is closed to let the next round be played; Button_Next then appears only with the
  // panel that ends the match.
  closeUI(routes::MatchEliminateEndView);
  player.waitForNode("Button_Next", 60);
  EXPECT_EQ(player.textOf("Text_Rank"), "BB/ce");
  AllGameManager->EliminateEnd->updatePanel(EliminatePanel::Final);
  EXPECT_EQ(animation(), "taotai") << "a rank without a prize stays eliminated";

  // The rank is overwritten in the client's own record, and the same panel is drawn again: rank 4
  // earns a prize, where 11 did not.
  AllGameManager->_10_19->wCurRank = 4;
  AllGameManager->EliminateEnd->updatePanel(EliminatePanel::Final);
  EXPECT_EQ(animation(), "chuxian_yousheng");
  EXPECT_EQ(player.textOf("TextRank"), "{E}");
  EXPECT_EQ(player.textOf("Text_Reward"), "x5000");

  GlobalUserItem->lGold = 0;
  // The sit-down is counted but gets no answer. The waiting view must not open on the tap alone,
  // and an empty purse on the client's side must not keep the request from being sent.
  standin.game.withhold<SitDown>();
  player.tap("Button_Next");
  EXPECT_EQ(standin.game.count<SitDown>(), 2);
  EXPECT_FALSE(player.isOpen(routes::MatchWaitView));
  player.tap("Button_Back");
  EXPECT_THAT(UIManager->openPaths(), testing::ElementsAre(routes::MatchView.path));
}

TEST_F(Match, AWinnerAtTheMahjongTableReviewsTheHandAndSignsUpAgain) {
  // A field of 4 is a single table, so rank 1 there already wins the whole match. The short
  // thinking and turn times below let a real hand end within the 180 seconds allowed.
  standin.area<standin::RoomList>().get(201, standin::RoomType::EliminationMatch).field = {4};
  standin.area<standin::Mahjong>().secondsToThink = 0.1;
  standin.area<standin::Mahjong>().secondsForATurn = 1;
  matches.forcedRanks = {1};
  player.logIn();
  player.tap("Button_Match");
  player.tap("Button_XZDD");
  player.tapText("5000金豆");
  player.waitForNode("Panel_EndBtn", 180);
  EXPECT_EQ(player.textOf("TextRank"), "{B}");
  EXPECT_THAT(animation(), testing::EndsWith("shengli"));

  player.tap("Button_Result");
  EXPECT_TRUE(player.isOpen(routes::MJGameEndView));
  player.tap("Button_ok");
  // The full path picks the panel's own button, in case another node bears the name Button_Next.
  player.tap("Panel_EndBtn/Button_Next");
  EXPECT_THAT(UIManager->openPaths(), testing::ElementsAre(routes::MatchWaitView.path));
  EXPECT_THAT(AllGameManager->ToTaiinfo, testing::ElementsAre(4));
  player.waitForView(routes::MJGameScene);
}

TEST_F(Match, ThePanelBearsMissingAndOverlongRecords) {
  player.logIn();
  const auto panel = openUI(routes::MatchEliminateEndView);
  // An empty field and one of six stages are each drawn with rounds below, at and beyond their
  // ends, in all five kinds of panel. The loops pass if nothing breaks.
  for (const std::vector<int>& field : {std::vector<int>{}, {96, 48, 24, 12, 6, 3}}) {
    AllGameManager->ToTaiinfo = field;
    for (const int round : {0, 5, 6, 99, -3}) {
      AllGameManager->_10_22 = MatchRound{round};
      for (int kind = 4; kind >= 0; --kind) panel->updatePanel(EliminatePanel{kind});
    }
  }
  player.tap("Button_Result");
  // Column n pairs the n-th size of the field with the one after it. For 96, 48, 24, 12, 6, 3 the
  // fourth column therefore reads 12 and 6.
  EXPECT_EQ(player.textOf("Image_ProRank_4/Text_1"), "12进6");
}

TEST_F(Match, TheResultButtonReopensAHandOfHappyDouDiZhu) {
  player.logIn();
  GlobalUserItem->dwGameID = GameKindID::HLDDZ;
  const auto panel = openUI(routes::MatchEliminateEndView);
  player.tap("Button_Result");
  EXPECT_FALSE(player.isOpen(routes::DDZGameEndView)) << "no hand has been handed over";
  panel->setGameEndData({}, share(pb::CMDSGameConclude_200_105()));
  player.tap("Button_Result");
  EXPECT_TRUE(player.isOpen(routes::DDZGameEndView));
}

TEST_F(Match, TheEndRewardLeadsIntoTheNextMatchUntilTheFreeEntriesAreUsedUp) {
  coins.chairs = 3;
  matches.forcedRanks = {1, 2};
  // Two entries allow exactly two sign-ups: the first from the list and the second from the
  // reward's button. The third attempt ends in a prompt and back at the hall, which is why two
  // sit-downs are counted.
  standin.player().freeEntries.value = {2};
  logInAtBareTables();
  switchUI(routes::MatchView, {GameKindID::DDZ});
  player.tap("Button_3");
  player.tapText("每日免费2次");
  const auto finish = [&] {
    // Remembers how many forced ranks are left. A match is over when one more has been consumed,
    // from 2 to 1 in the first call and from 1 to 0 in the second, and the player has no table any
    // more.
    const int results = static_cast<int>(matches.forcedRanks.size());
    player.waitUntil([&] { return std::ssize(matches.forcedRanks) < results && !tables.tableOf(standin.player()); },
                     90);
    player.settle();
    // The reward is made up here, with rank 3 and 20 ingots, so the layer's text does not depend
    // on the rank that was played.
    pb::CMDGRMatchResult_10_9 result;
    result.set_wmatchrank(3);
    result.set_lingot(20);
    openUI(routes::MatchEndRewardLayer)->setData(result);
  };
  finish();
  EXPECT_EQ(player.textOf("Label_Rank") + " " + player.textOf("Text_Reward"), "d3m 20");
  player.tap("Button_Next");
  EXPECT_TRUE(player.isOpen(routes::MatchWaitView));

  finish();
  player.tap("Button_Next");
  player.tap("Button_yes");
  EXPECT_TRUE(player.isOpen(routes::MatchView));
  EXPECT_EQ(standin.game.count<SitDown>(), 2);
}

TEST(MatchPrizes, EachTypeIsPairedWithTheAmountAtItsOwnPlace) {
  // Writes each prize as currency.prop x amount, with 0 for the half that does not apply.
  const auto described = [](const MatchReward& reward) {
    std::string text;
    for (const auto& prize : MatchFlow::prizesOf(reward))
      text += fmt::format("{}.{}x{} ", prize.currency, prize.prop, prize.amount);
    return text;
  };
  // Type 6 takes the 1000 at its place, while type 2 has no amount at the second place and is left
  // out. Below, the third count has no prop to go with, the zero type yields nothing, and text
  // that is no number gives no prize.
  EXPECT_EQ(described({1, "6,2", "1000", "10", "1"}), "6.0x1000 0.10x1 ");
  EXPECT_EQ(described({1, "0", "0", "10,11", "1,2,3"}), "0.10x1 0.11x2 ");
  EXPECT_EQ(described({1, "", "", "x", ""}), "");
}

}  // namespace
}  // namespace parlour::test
