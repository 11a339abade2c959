/*
 * Checks what a player reads when a mahjong hand is over: the texts for scores, payments and
 * patterns, and then the result screens themselves. The text tests call plain functions. The
 * Results tests stage a finished hand with StagedResult, change its record or the flags of
 * AllGameManager, and only then open the view, which is read by node names and left by its
 * buttons.
 */
#include "StagedResults.h"
#include "client/app/Game/mj/results/FlowRows.h"
#include "client/app/Game/mj/results/ResultParts.h"
#include "client/app/Game/mj/results/ResultTexts.h"
#include "client/routes/Rooms.h"
#include "proto/Login.pb.h"
#include "support/Journey.h"

namespace parlour::mj {

using test::StagedResult;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

TEST(ResultTexts, ScoresAreSpeltInTheLettersOfTheirFont) {
  const std::pair<std::int64_t, const char*> cases[] = {
      {0, "ab"},         {350, "aegb"},     {-120, "ACDB"},         {9999, "akkkk"},
      {10000, "aclbbm"}, {12399, "acldfm"}, {-100000000, "ACLBBN"}, {INT64_MIN, "AKDDEEIDBEHJLGGN"},
  };
  // The case of the letters follows the sign, and 350 spells its digits 3, 5, 0 as e, g, b. From
  // ten thousand on the score is rounded to two decimals: 12399 becomes 1.24. INT64_MIN is here
  // because its positive value does not fit in the same type.
  for (const auto& [score, letters] : cases) EXPECT_EQ(getLogicScoreString2(score), letters) << score;
}

TEST(ResultTexts, APaymentIsNamedFromThePlayersSide) {
  const std::pair<FlowRecord, const char*> cases[] = {
      {{1, 64 + 16777216, 1, 0}, "接炮(清一色,带四根)"},
      {{1, 1024, 1, -1}, "点炮(平胡)"},
      {{2, 1u << 31, 1, -1}, "被自摸()"},
      {{3, 2, 1, -1}, "被刮风"},
      {{3, 9, 1, -1}, ""},
      {{7, 0, 1, 5}, "花猪"},
      {{8, 0, 1, -1}, ""},
  };
  // The sign of the fourth number picks the side, and zero counts as receiving. An unknown pattern
  // bit leaves the brackets empty, while an unknown kind of record gives no text at all.
  for (const auto& [record, text] : cases) EXPECT_EQ(flowText(record), text);
  EXPECT_EQ(counterpartyText({kRight, kNoSeat, kTop}), "下家，对家");
  EXPECT_EQ(counterpartyText({kRight, kTop, kLeft}), "三家");
  EXPECT_EQ(limitText({.wLogType = {0, 3, 1, 0}}), "封顶");
}

TEST(ResultTexts, JiangxiHasPatternsOfItsOwn) {
  EXPECT_EQ(jiangxiPatternText(1 + 128 + 4096 + 8192), "屁胡,七星13烂,德中德");
}

TEST(ResultTexts, TheFanIsTheDoublingsThatReachTheMultiple) {
  // The result is the number of doublings rounded up: 3 needs two and 9 needs four. Below 2 it is
  // 0. For INT64_MAX it is 63, although 2 to the 63rd no longer fits in the type.
  const std::pair<std::int64_t, int> cases[] = {{-3, 0}, {1, 0}, {2, 1}, {3, 2},
                                                {4, 2},  {8, 3}, {9, 4}, {INT64_MAX, 63}};
  for (const auto& [multiple, fan] : cases) EXPECT_EQ(fanOf(multiple), fan) << multiple;
}

class Results : public test::Journey {
 protected:
  // The tiles of a row, and how far each stands from the first.
  std::vector<std::pair<TileValue, float>> tilesIn(std::string_view row) {
    std::vector<std::pair<TileValue, float>> tiles;
    for (const Node* part : player.find(row)->children()) {
      // A row also holds labels and other parts, so only its tile rows are read.
      if (!dynamic_cast<const TileRow*>(part)) continue;
      for (const Node* tile : part->children())
        tiles.emplace_back(*dynamic_cast<const TileNode&>(*tile).value, tile->x());
    }
    return tiles;
  }
  // Puts a bare view under the path, so that leaving a result can be seen without building the
  // real page.
  static void standInFor(std::string_view path) { UIManager->substitute(ViewType::of<View>(Route<>{path})); }
  static std::pair<TileValue, float> at(TileValue tile, float x) { return {tile, x}; }
};

TEST_F(Results, TheLastSichuanHandLeadsToTheTotalsAndOnToTheLobby) {
  player.logIn();
  StagedResult result(GameKindID::MJ);
  result.record->bFinish = 1;
  result.table.bShowHuTip = true;
  openUI(routes::MJGameEndView, result.hand);
  EXPECT_FALSE(result.table.bShowHuTip);
  EXPECT_EQ(player.textOf("player_1/Text_hu"), "清一色 带一根 自摸");
  EXPECT_EQ(player.textOf("player_1/Text_fan"), "3番");
  EXPECT_EQ(player.textOf("player_2/Text_hu"), "平胡 ");
  EXPECT_EQ(player.textOf("player_2/Text_name"), "锦江边的..");
  EXPECT_EQ(player.textOf("player_3/Text_hu"), "花猪");
  EXPECT_EQ(player.textOf("player_3/Text_score_lose"), "-1.23w");
  EXPECT_EQ(player.textOf("player_4/Text_hu"), "未胡牌");
  // The pong stands 25 apart and the next meld starts 45 after its last tile. The fourth tile of
  // the kong shares 120 with the middle one. The hand goes on in steps of 36 and the winning 6
  // stands 56 after it, at 462.
  EXPECT_THAT(
      tilesIn("app.Game.mj.MJGameEndView/player_1"),
      UnorderedElementsAre(at(7, 0), at(7, 25), at(7, 50), at(8, 95), at(8, 120), at(8, 145), at(8, 120), at(1, 190),
                           at(2, 226), at(3, 262), at(4, 298), at(5, 334), at(9, 370), at(9, 406), at(6, 462)));

  player.tap("Button_ok");
  // From here on the totals are shown. The 8 is the third census number of chair 2, which
  // StagedResult sets to chair times 4.
  EXPECT_EQ(player.textOf("player_3/Text_end_score"), "+0");
  EXPECT_EQ(player.textOf("player_3/Text_Num_3"), "8");
  EXPECT_TRUE(player.seesNode("Text_Num_6"));
  EXPECT_FALSE(player.seesNode("Image_hu"));
  standInFor(routes::GameLobbyLayer.path);
  player.tap("Button_ok");
  EXPECT_TRUE(player.isOpen(routes::GameLobbyLayer));
}

TEST_F(Results, AMatchMasksTheOthersAndFallsBackOnTheSeats) {
  launch();
  StagedResult result(GameKindID::MJ);
  AllGameManager->bConnectMatch = true;
  result.table.player[kBottom]->setInfo(*result.hand.users[0]);
  // With no users in the result, the names must come from the seats. Only the bottom seat was
  // given one, and in a match the others appear under a common name.
  result.hand.users.clear();
  openUI(routes::MJGameEndView, result.hand);
  EXPECT_EQ(player.textOf("app.Game.mj.MJGameEndView/player_1/Text_name"), "小满");
  EXPECT_EQ(player.textOf("app.Game.mj.MJGameEndView/player_4/Text_name"), "参赛玩家");
  player.tap("Button_ok");
  EXPECT_FALSE(player.isOpen(routes::MJGameEndView));
}

TEST_F(Results, TheDailyShareRewardIsAskedForOnlyFromTheTotalsOfARoomPlayedOut) {
  set("bQuick", "false");
  set("WEXO_GAME_TYPE", "2");
  player.logIn();
  StagedResult result(GameKindID::MJ);
  result.record->bFinish = 1;
  result.record->showBigEnd = true;
  for (const int handsPlayed : {7, 8}) {
    result.table.gameConfig.wHadPlayCount = handsPlayed;
    openUI(routes::MJGameEndView, result.hand);
    player.waitForNode("Image_share_bubble");
    player.tap("Button_share");
    EXPECT_FALSE(player.seesNode("Image_share_bubble"));
    // The count runs over both passes, so it must be 0 after seven hands and exactly 1 after the
    // eighth, the number the room was set up for.
    EXPECT_EQ(standin.login.count<pb::CpersonalDayShare_3_502>(), handsPlayed == 8);
    closeUI(routes::MJGameEndView);
  }
}

TEST_F(Results, AJiangxiWinnerHasHisTileLastAndAReplayOnlyGoesBack) {
  player.logIn();
  StagedResult result(GameKindID::JXMJ);
  // The winning 0x07 is put first on purpose: the row must sort the rest and still show it last,
  // at 259. The meld list is cut to the chow, so the tiles expected below are few.
  result.chair(0).cbCardData = {0x07, 0x05, 0x06, 0x35, 0x35};
  result.chair(0).WeaveItemArray.resize(1);
  result.table.gameView->jing.setJingInfo({0x05, 0x06}, {kNone, kNone});
  result.hand.isReplay = true;
  openUI(routes::JXMJGameEndView, result.hand);
  EXPECT_THAT(tilesIn("app.Game.mj.JXMJGameEndView/player_1"),
              UnorderedElementsAre(at(0x12, 0), at(0x13, 25), at(0x14, 50), at(5, 95), at(6, 131), at(0x35, 167),
                                   at(0x35, 203), at(7, 259)));
  // The third number of the record, 4, is not named. The four that are add up to the hand score: 7
  // - 1 + 6 + 24 = 36.
  EXPECT_EQ(player.textOf("player_1/Text_hu"), "上精+7 下精-1 奖励分+6 胡牌分+24");
  EXPECT_EQ(player.textOf("player_2/Text_Pa"), "爬楼x2");
  EXPECT_TRUE(player.seesNode("app.Game.mj.JXMJGameEndView/Panel_ShangJing"));
  EXPECT_FALSE(player.seesNode("app.Game.mj.JXMJGameEndView/Panel_XiaJing"));
  EXPECT_FALSE(player.seesNode("Button_ok"));
  standInFor(routes::BattleRecordView.path);
  player.tap("app.Game.mj.JXMJGameEndView/Button_Back");
  EXPECT_TRUE(player.isOpen(routes::BattleRecordView));
}

TEST_F(Results, AScoreFlowThatHadToWaitIsStillTheScoreFlow) {
  launch();
  StagedResult result(GameKindID::XLCH);
  AllGameManager->bPickup = true;
  constexpr Route<> kGreeting{"app.Lobby.guide"};
  standInFor(kGreeting.path);
  openUI(kGreeting);
  // The greeting is still open, so nothing is returned yet. The arguments must survive the wait,
  // or the view would come up as the final result and show Panel_End.
  EXPECT_FALSE(openUI(routes::MJGameEndNode, {result.hand}));
  closeUI(kGreeting);
  ASSERT_TRUE(player.isOpen(routes::MJGameEndNode));
  EXPECT_TRUE(player.seesNode("Panel_Time"));
  EXPECT_FALSE(player.seesNode("Panel_End"));
}

TEST_F(Results, TheScoreFlowTurnsIntoAResultThatASecondOneReplaces) {
  launch();
  StagedResult result(GameKindID::XLCH);
  AllGameManager->bPickup = true;
  result.table.gameView->wheel.updateZhuanPanNum({0, 3});
  const auto popup = openUI(routes::MJGameEndNode, {result.hand});
  // The five staged records add up to this: 600 - 100 + 0 - 200 + 23100 = 23400.
  EXPECT_EQ(player.find("Panel_Time")->child<Label>("Text_Score")->text(), getLogicScoreString2(23'400));

  popup->showGameEnd(result.hand);
  std::vector<std::string> payments;
  for (const Node* row : player.find("Panel_End/ScrollView")->children()) {
    payments.push_back(fmt::format("{} {} {}", findIn<Label>(row, "Text_Steam")->text(),
                                   findIn<Label>(row, "Text_Score")->text(), row->y()));
  }
  // Rows go by kind of record, and those of one kind keep their order, 55 apart. The record of
  // kind 6 has no row.
  EXPECT_THAT(payments,
              ElementsAre("点炮(平胡) -100 190", "自摸(清一色,带一根) +2.31万 135", "下雨 +600 80", "被刮风 -200 25"));
  EXPECT_EQ(player.textOf("Text_TotalScore"), "+2.34w");
  EXPECT_EQ(player.textOf("Panel_End/Button_ZhuanPan/Text"), "3局后可抽奖");

  // The table shares this record, so the swap makes the player the loser of the same hand. His ten
  // tiles and one pong give 13; a larger number would mean that tiles of the first result were
  // left behind.
  std::swap(result.chair(0), result.chair(2));
  popup->showGameEnd(result.hand);
  EXPECT_FALSE(player.seesNode("Text_TotalScore"));
  EXPECT_EQ(tilesIn("Panel_End").size(), 13);
  player.tap("Button_Exit");
  EXPECT_FALSE(player.isOpen(routes::MJGameEndNode));
}

}  // namespace parlour::mj
