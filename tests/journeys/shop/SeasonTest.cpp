/*
 * Follows the season pass through its rewards, permits, experience exchange, ranking and older
 * screen. Most tests prepare the player's standing or the server's settings first, open the season
 * from the match screen, and then compare the display with the requests counted and the standing
 * the server keeps. Since client and server each hold their own copy of the standing, some tests
 * change only the server's to see how the client copes. The rule for a reward's state is checked
 * separately, without a screen.
 */
#include "standin/areas/Season.h"

#include <cmath>
#include <limits>

#include "client/app/Lobby/Warfare/Ladder.h"
#include "client/app/Lobby/Warfare/SeasonRoutes.h"
#include "client/config.h"
#include "client/model/GlobalUserItem.h"
#include "client/net/Dispatcher.h"
#include "client/routes/Activities.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/TableView.h"
#include "host/Files.h"
#include "proto/Login.pb.h"
#include "support/Journey.h"

namespace parlour::test {
namespace {

// A set bit means that the reward is still waiting. Level 32 reads bit 0 of the second word, which
// is clear, so it is Received; bit 0 of the first word is set and would give the wrong answer. A
// level not yet reached is Levellack with or without a permit. If the held permit is below the
// track, a reached level is Receivable whatever its bit says.
TEST(Ladder, ALevelReadsItsOwnWordAndLooksClaimableWithoutThePermit) {
  using enum ladder::RewardState;
  using enum Authority;
  const struct {
    int level;
    Authority held, track;
    ladder::RewardState state;
  } cases[] = {{31, Common, Common, Receivable}, {32, Common, Common, Received},    {33, Common, Common, Receivable},
               {34, Common, Common, Levellack},  {32, None, Common, Receivable},    {34, None, Common, Levellack},
               {31, Advance, Advance, Received}, {31, Common, Advance, Receivable}, {32, Advance, Common, Received}};
  for (const auto& [level, held, track, state] : cases) {
    const WarfareInfo info{.iLeavel = 33, .wAuthority = held, .ulCommonRewardStatus = {0x8000'0001, 0b10}};
    EXPECT_EQ(ladder::rewardState(info, {.level = level, .levelRewardNum = 1U << level % 32}, track), state) << level;
  }
}

class SeasonPass : public Journey {
 protected:
  void openSeason() {
    player.logIn();
    player.tap("Button_Match");
    player.tap("Panel_Rank");
  }

  // The bar, as a tap on a prop also opens its tip.
  void tapLevelInFirstRow(int cell) {
    player.wait(0.5);
    player.tapAt(
        table("Panel_content").cellAt(0)->findDescendant("item_receive_bg_" + std::to_string(cell))->worldPosition());
  }

  // The table is the panel's first child. The cast to a reference throws if that child is
  // something else, so a changed layout fails at once.
  TableView& table(const std::string& panel) { return dynamic_cast<TableView&>(*player.find(panel)->children().at(0)); }

  void answerYes(const std::string& question) {
    player.waitForText(question, 5);
    player.tap("Button_yes");
  }

  void takeRewards() {
    player.waitForView(routes::ObtainRewardsView);
    closeUI(routes::ObtainRewardsView);
  }

  // Both are references into the simulated server, so a test's changes take effect there directly.
  // The client learns of them only with its next message from the server. season must stay
  // declared before standing, which is initialised from it.
  standin::Season& season = standin.area<standin::Season>();
  standin::Season::Standing& standing = season.standingOf(standin.player());
};

TEST_F(SeasonPass, BothPermitsAreBoughtAndBothTracksClaimed) {
  openSeason();
  tapLevelInFirstRow(1);
  // Without the permit, the tap leads to the offer and no claim is sent.
  EXPECT_EQ(standin.login.count<pb::SUBGPRARORDERREWARD_3_606>(), 0);
  answerYes("尚未开启精英战令，是否花费30000金豆开启？\n（精英战令总值价值￥68）");
  EXPECT_FALSE(player.seesNode("Image_btn_unlock"));

  // The small offset reveals whether reloading the rows after a claim throws the list back to its
  // start.
  table("Panel_content").scrollTo(10);
  tapLevelInFirstRow(1);
  takeRewards();
  tapLevelInFirstRow(1);
  // The second tap on a claimed reward sends nothing.
  EXPECT_EQ(standin.login.count<pb::SUBGPRARORDERREWARD_3_606>(), 1);
  EXPECT_EQ(player.textOf("Panel_top/Text_Gold"), "2.93万");
  EXPECT_EQ(table("Panel_content").scrolled(), 10);

  player.tap("Image_btn_2");
  EXPECT_EQ(player.textOf("Text_price_num"), "30元");
  player.tap("Image_btn_unlock");
  answerYes("是否花费30元开启");
  // The payment is completed by messages that arrive later, so the test waits for the button to go
  // before it claims on the second track.
  player.waitUntil([&] { return !player.seesNode("Image_btn_unlock"); });
  EXPECT_EQ(standin.http.last("recharge/pre-pay-genericity").text("identify"), "RechargeAdvancePermit");
  tapLevelInFirstRow(2);
  takeRewards();
  // Each pair is a track and a level: level 1 on the first track and level 2 on the second.
  EXPECT_THAT(standing.claimed, testing::ElementsAre(std::pair(1, 1), std::pair(2, 2)));
}

TEST_F(SeasonPass, OnlyAPropAmongTheRewardsHasATip) {
  standing.level = 1;
  openSeason();
  const Node* row = table("Panel_content").cellAt(0);
  player.tap(row->findDescendant("item_icon_3_1"));
  EXPECT_FALSE(player.isOpen(routes::Itemview));
  player.tap(row->findDescendant("item_icon_3_2"));
  EXPECT_TRUE(player.isOpen(routes::Itemview));
}

TEST_F(SeasonPass, OnlyTestBuildsHaveTheTestButton) {
  openSeason();
  EXPECT_FALSE(player.seesNode("Image_test_update"));
  player.tap("Button_back");

  // The flag changes while the screen is closed, and the next opening is expected to show the
  // button.
  GConfig->isRelease = 0;
  player.tap("Panel_Rank");
  player.tap("Image_test_update");
  player.waitForText("240/650");
  player.tap("Button_back");
  EXPECT_FALSE(player.isOpen(routes::WarfareLayerV3));
}

TEST_F(SeasonPass, TheBarShowsRoomCardsAndLetsGoOfTheScreenWhenItCloses) {
  set("bQuick", "false");
  openSeason();
  EXPECT_EQ(player.textOf("Panel_top/Text_Roomcard"), std::to_string(GlobalUserItem->lRoomCard));
  player.tap("Button_back");
  player.wait(0.1);
  // These events arrive after the screen has closed. They must neither reach its removed nodes nor
  // bring it back.
  GDispatcher->dispatch(E_USER_RESOURCE_UPDATED);
  GDispatcher->dispatch(E_WARFARE_TIMEINFO_CHANGED);
  EXPECT_FALSE(player.isOpen(routes::WarfareLayerV3));
}

TEST_F(SeasonPass, APlayerShortOfGoldIsLedToTheShop) {
  // One less than the permit's price of 30000. The shortage is noticed by the client, which is why
  // no purchase request is counted.
  standin.player().gold = 29'999;
  openSeason();
  player.tap("Image_btn_unlock");
  answerYes("尚未开启");
  answerYes("您当前金豆不足");
  EXPECT_TRUE(player.isOpen(routes::ExchangeShopView));
  EXPECT_EQ(standin.login.count<pb::SUBGPOPENAUTHORITY_3_604>(), 0);
}

TEST_F(SeasonPass, APermitWithoutASwitchCostsMoneyAndOneWithoutAPriceIsNotOffered) {
  // These settings have to be in place before the season opens. The first permit has a price in
  // money and no switch, so it costs 12 yuan. The second has its switch on but no
  // AdvancePermitPrice, so no question may appear and the missing name is logged.
  const auto updatedSettings = dataDir() / "files/MIRTGame/json/config/warfare_config.json";
  std::filesystem::create_directories(updatedSettings.parent_path());
  ASSERT_TRUE(host::writeFile(updatedSettings, R"([{"ConfigName": "RechargeCommonPermit", "ConfigValue": "12"},
                                                   {"ConfigName": "AdvancePermitSwitch", "ConfigValue": "1"}])"));
  openSeason();
  player.tap("Image_btn_unlock");
  EXPECT_TRUE(player.sees("是否花费12元开启"));
  player.tap("Button_no");

  player.tap("Image_btn_2");
  player.tap("Image_btn_unlock");
  EXPECT_FALSE(player.isOpen(routes::TipsView));
  EXPECT_TRUE(logged("AdvancePermitPrice"));
}

TEST_F(SeasonPass, AnExperiencePackWithoutAFinitePriceIsNotOffered) {
  standin.login.on({3, 618}, [](standin::Peer& peer) {
    pb::SUBWarOrderRechargeCon_3_619 reply;
    // The size already includes the pack just added, so the packs are numbered 1 to 3 and hold
    // 100, 200 and 300 experience. Only the third has a price that can be paid, and the two before
    // it must not stop it from being shown.
    for (const double yuan : {std::numeric_limits<double>::infinity(), std::nan(""), 6.0}) {
      pb::tagRechargeConfig& pack = *reply.add_rechargeconfig();
      pack.set_rechargeid(reply.rechargeconfig_size());
      pack.set_money(yuan);
      pack.set_parvalue(100 * reply.rechargeconfig_size());
      pack.set_sort(-reply.rechargeconfig_size());
    }
    peer.send(reply);
  });
  openSeason();
  player.tap("Image_exp_obtain");
  player.wait(1);
  EXPECT_TRUE(player.sees("y6"));
  EXPECT_TRUE(player.sees("300e"));
  EXPECT_FALSE(player.sees("100e") || player.sees("200e"));
  EXPECT_TRUE(logged("The experience pack 1 has no price that can be paid (inf)"));
  EXPECT_TRUE(logged("The experience pack 2 has no price that can be paid (nan)"));
}

TEST_F(SeasonPass, AClosedSeasonAndAnEmptyStandingLeaveTheScreenUsable) {
  season.isOff = true;
  player.logIn();
  player.tap("Button_Match");
  EXPECT_EQ(player.find<Sprite>("warfare_title_image")->image(), "lobby/warfare/word_warfare_title_1.png");
  player.tap("Panel_Rank");
  answerYes("当前赛季已经结束");
  EXPECT_FALSE(player.isOpen(routes::WarfareLayerV3));

  // Opening the screen directly gets past the check on the button. The screen must then cope
  // without a standing and show the lowest title.
  openUI(routes::WarfareLayerV3);
  answerYes("当前赛季已经结束，新赛季将在44天后开启");
  player.tap("Image_btn_2");
  EXPECT_TRUE(player.sees("青铜I"));
  EXPECT_EQ(standin.login.count({3, 602}), 0);

  // The message carries experience but no level, so the bar's target is 0. Its percentage must
  // come out as 0 and not as the result of a division by zero.
  pb::SUBGPUSERZHANLINGRESULT_3_603 state;
  state.set_lexp(5);
  standin.login.push(state);
  player.waitForText("5/0");
  EXPECT_EQ(player.find<LoadingBar>("Exp_progress")->percent(), 0);
}

TEST_F(SeasonPass, OnlyTheTopLevelExchangesAndOnlyMoreThanTheCost) {
  // One level below the top, so the exchange is refused for the level, whatever the experience.
  standing = {.level = season.topLevel() - 1, .exp = 500};
  openSeason();
  player.tap("Image_exp_exchange");
  player.tap("Image_exchange_2");
  answerYes("最强王者段位才可使用该功能");
  EXPECT_FALSE(player.isOpen(routes::ExpExchangeView));

  standing.level = season.topLevel();
  // Nothing is added; the call is there to have the changed level reported to the client.
  season.addExp(standin.player(), 0);
  player.tap("Image_exp_exchange");
  player.tap("Image_exchange_2");
  // An exchange costs 500, as the later step from 1130 to 630 shows. Holding exactly 500 is not
  // enough: there has to be more than the cost.
  answerYes("经验不足，是否购买经验？");
  player.tapText("600e");
  answerYes("经验兑换成功");
  player.tap("Button_back");
  EXPECT_EQ(player.textOf("Text_exp"), "1130");
  player.tap("Image_exchange_2");
  answerYes("经验兑换成功");
  EXPECT_EQ(player.textOf("Text_exp"), "630");
  EXPECT_EQ(GlobalUserItem->lGold, 63'800);

  // Only the server's copy is emptied. The client still counts 630 and sends the request, and
  // after the refusal its number stays as it was.
  standing.exp = 0;
  player.tap("Image_exchange_2");
  EXPECT_EQ(player.textOf("Tips_desc"), "经验不足");
  player.tap("Button_yes");
  EXPECT_EQ(player.textOf("Text_exp"), "630");
}

TEST_F(SeasonPass, TheRankingIsPulledPageByPageAndLeadsToTheGuide) {
  openSeason();
  player.tap("Image_btn_zlmr");
  player.wait(1);
  EXPECT_TRUE(player.sees("天后更新赛季"));
  EXPECT_FALSE(player.seesNode("Panel_rank_switch"));
  TableView& ranking = table("app.Lobby.WarfareRankView/Panel_content");
  const auto pull = [&] {
    ranking.scrollToEnd();
    player.drag("app.Lobby.WarfareRankView/Panel_content", {0, 360}, 1);
    player.wait(1);
  };
  pull();
  EXPECT_EQ(ranking.cellCount(), 20);
  // Row 9 is the last of the first ten. It must still have a cell, so adding a page may not move
  // the list away from where the player was.
  EXPECT_TRUE(ranking.cellAt(9));

  standin.login.withhold<pb::SUBWarOrderRankInfoReq_3_612>();
  pull();
  // The list is pulled past its end again while a page is outstanding. That must not ask twice, so
  // the count stays at three: the opening and two pulls.
  ranking.scrollTo(ranking.scrollRange() + 150);
  player.wait(0.3);
  standin.login.release();
  player.settle();
  EXPECT_EQ(standin.login.count<pb::SUBWarOrderRankInfoReq_3_612>(), 3);
  EXPECT_GT(ranking.cellCount(), 20);

  player.tap("Panel_guide");
  // Page 1 comes last because it is shown at first; this way every tap changes the page.
  for (const std::string page : {"2", "3", "4", "1"}) {
    player.tap("Image_tab_" + page);
    EXPECT_TRUE(player.seesNode("ListView_" + page));
  }
  EXPECT_FALSE(player.seesNode("ListView_4"));
}

TEST_F(SeasonPass, TheSwitchShowsEachSeasonsOwnRows) {
  openSeason();
  player.tap("Image_btn_zlmr");
  // This season's rows are cleared and ten of the last season's are fetched. If the two lists
  // shared their rows, switching back would show ten instead of none.
  ladder::season().clearRankInfo();
  ladder::season().reqMoreLastRankInfo();
  player.tapText("查看上赛季排名");
  TableView& ranking = table("app.Lobby.WarfareRankView/Panel_content");
  EXPECT_EQ(ranking.cellCount(), 10);
  EXPECT_TRUE(player.sees("未上榜"));
  player.tapText("查看本赛季排名");
  EXPECT_EQ(ranking.cellCount(), 0);
}

TEST_F(SeasonPass, TheOlderScreenCentresTheOwnLevelAndClaims) {
  standing.permit = 1;
  player.logIn();
  openUI(routes::WarfareLayer);
  player.wait(1);
  EXPECT_EQ(player.textOf("Text_season") + player.textOf("Text_time"), "秋季赛04月27日 ~ 06月26日");
  EXPECT_FALSE(player.seesNode("Panel_price_junior"));
  TableView& columns = table("Panel_scroll");
  // Columns are 150 wide, so the middle of the eighth lies at 7.5 * 150 = 1125. Placing it at
  // 602.5, the middle of the view, takes an offset of -522.5.
  EXPECT_FLOAT_EQ(columns.contentOffset().x, 602.5f - 7.5f * 150);

  player.tap(columns.cellAt(7)->findDescendant("Image_receive_junior"));
  takeRewards();
  // Column index 7 is level 8, claimed on the first track.
  EXPECT_TRUE(standing.claimed.contains({1, 8}));
  EXPECT_TRUE(player.sees("已领取"));
  // Only the first permit is held, so the senior reward of the same level leads to the offer for
  // the second.
  player.tap(columns.cellAt(7)->findDescendant("Image_receive_senior"));
  EXPECT_TRUE(player.sees("进阶战令总值价值￥270"));
}

}  // namespace
}  // namespace parlour::test
