/*
 * Opens the shared popups directly, without logging in, and checks their buttons, actions and
 * closing. The message popup is used again for each new message, so several tests look for traces
 * of the one before. Callbacks add to the string answers, which shows which of them ran and how
 * often.
 */
#include "client/app/Common/prop.h"
#include "client/app/Lobby/LobbyUtils.h"
#include "client/packages/mvc/mvc.h"
#include "client/routes/Common.h"
#include "client/routes/Login.h"
#include "support/Journey.h"

namespace parlour::test {
namespace {

class Popups : public Journey {
 protected:
  Popups() {
    launch();
    // Views opened by the launch are removed, so the popups found later are the tests' own.
    UIManager->purgeUI();
    UIManager->stopCheckUI();
  }

  std::string answers;
};

TEST_F(Popups, AMessageHasOneCentredButtonAndIgnoresItsBackdrop) {
  showTips("房间不存在");
  player.wait(1);
  EXPECT_NEAR(player.centerOf("Button_yes").x, stage().center().x, 1);
  EXPECT_FALSE(player.seesNode("Button_no"));
  player.tapAt({20, 20});
  player.tap("Button_yes");
  EXPECT_FALSE(player.isOpen(routes::TipsView));
  EXPECT_THAT(host().audio.played, testing::ElementsAre("common/sounds/close_window.mp3"));
}

TEST_F(Popups, ASecondMessageReplacesTheFirstWithItsActionsAndLabels) {
  askYesNo("退出？", [&] { answers += "first"; })->setYesText(lobbyText("Text_exchange_go"));
  EXPECT_EQ(player.find<Sprite>("Button_yes/Image_text")->image(), "common/common/Word_Go.png");
  openUI(routes::TipsView, {.msg = "维护中", .bNoClose = true});
  player.wait(1);
  EXPECT_TRUE(player.sees("维护中"));
  EXPECT_FALSE(player.seesNode("Button_yes"));

  // With aways set the popup stays after an answer, so three taps are possible. The tap on yes
  // adds nothing, which shows that the first message's action is gone, and the two on no give
  // nono.
  openUI(routes::TipsView, {.msg = "再试？", .isYesNoConfirm = true, .aways = true})->setOnNo([&] { answers += "no"; });
  player.tap("Button_yes");
  player.tap("Button_no");
  player.tap("Button_no");
  EXPECT_EQ(answers, "nono");
  EXPECT_NE(player.find<Sprite>("Button_yes/Image_text")->image(), "common/common/Word_Go.png");
}

TEST_F(Popups, AMessageOpenedByAnAnswerStays) {
  // The answer opens its message in the popup that is just closing. If the closing came after the
  // answer, the new message would vanish with the old one.
  askYesNo("确定？", [] {
    showTips("已完成", [] {
      UIManager->purgeUI();
      showTips("再见");
    });
  });
  player.tap("Button_yes");
  player.waitForText("已完成");
  player.tap("Button_yes");
  player.waitForText("再见");
  player.tap("Button_yes");
  EXPECT_FALSE(player.isOpen(routes::TipsView));
}

TEST_F(Popups, RewardsShowCurrenciesFirstAndEndTheBusyIndicator) {
  prop->param = {{{10, {.wPropID = 10, .szName = "木宝箱"}}}};
  // Ids and amounts may be numbers or strings, and the empty entry yields no reward, so two icons
  // remain. The currency comes second here but must be drawn on the left.
  const auto reply = Json::parse(R"([{"prop_type_id": 10, "num": 1}, {"currency_type_id": "6", "num": "8000"}, {}])");
  Loading::show();
  openUI(routes::ObtainRewardsView, convertToObtainRewardData(*reply).value())->setOnClose([&] {
    answers += "closed";
  });
  player.wait(1);
  EXPECT_FALSE(Loading::isShowing());
  EXPECT_TRUE(player.sees("x8000") && player.sees("木宝箱"));
  const auto icons = player.findAll("Image_icon");
  ASSERT_EQ(icons.size(), 2);
  const auto [left, right] = std::ranges::minmax(icons, {}, [](Node* icon) { return icon->worldPosition().x; });
  EXPECT_EQ(dynamic_cast<Sprite&>(*left).image(), "common/common/gold4.png");
  // Two positions that add up to the stage width lie evenly about its centre.
  EXPECT_NEAR(left->worldPosition().x + right->worldPosition().x, stage().size().width, 1);
  EXPECT_EQ(player.find<Armature>("Armature_title")->movement(), "huode_xunhuan");

  player.tap("Image_confirm");
  EXPECT_EQ(answers, "closed");
  EXPECT_FALSE(player.isOpen(routes::ObtainRewardsView));
}

TEST_F(Popups, TheBusyIndicatorBlocksAllAndGivesUpTenSecondsAfterTheLatestRequest) {
  showTips("请等待");
  Loading::show();
  player.wait(6);
  player.tapAt(player.centerOf("Button_yes"));
  EXPECT_TRUE(player.isOpen(routes::TipsView));
  Loading::show(true);
  // The second request came after 6 seconds, so this is 15.5 after the first and the indicator
  // must still be up. The next 1.5 seconds take in the end of the new ten.
  player.wait(9.5);
  EXPECT_TRUE(Loading::isShowing());
  player.waitForText("网络连接已断开", 1.5);
  EXPECT_FALSE(Loading::isShowing());
  player.tap("Button_yes");
  EXPECT_THAT(UIManager->openPaths(), testing::ElementsAre(routes::LoginLayer.path));
}

}  // namespace
}  // namespace parlour::test
