/*
 * Plays the activity centre, the wheel of draws, the timed login and the newbie winnings through
 * the client's own screens against a simulated server. A test first sets the account's progress on
 * the server, then logs in, taps nodes by name and reads texts, pictures and balances back. Pushes
 * and replaced answers bring in odd or broken content halfway through. State changed on the server
 * after login reaches the client only through a later message or request, so the order of these
 * steps matters.
 */
#include "client/routes/Rooms.h"
#include "journeys/activities/ServicesJourney.h"
#include "proto/Correspond.pb.h"
#include "proto/Login.pb.h"
#include "standin/areas/Activities.h"
#include "standin/areas/Offers.h"
#include "standin/games/Deeds.h"

namespace parlour::test {
namespace {

class ActivityCentre : public ServicesJourney {
 protected:
  void answerDraws(bool success, const std::string& content) {
    // Takes the place of the server's own answer to a draw. The values are captured by copy, since
    // the handler runs after this method has returned.
    standin.login.on<pb::SUBGPACTREJson_3_410>([=](standin::Peer& peer, const auto&) {
      pb::SUBGPACTIVITYREWARDRESULT_3_404 result;
      result.set_wacticityid(2);
      result.set_cbrewardsuccess(success);
      result.set_szrewardnotify(content);
      peer.send(result);
    });
  }

  void push(int id, const std::string& content) {
    pb::SUBGRACTIVITYNEW_11_270 message;
    message.set_id(id);
    message.set_content(content);
    standin.login.push(message);
    // Gives the push time to arrive and the view time to redraw before the caller looks.
    player.wait(1);
  }
};

TEST_F(ActivityCentre, PostersLinkToTheBindingAndToTheBattleActivityWhereATierPaysOnce) {
  // Twelve losses fill the first tier, shown as 10/10, and leave the next at 12/20. With one
  // reward already claimed, the claim below brings the received marks to two.
  account.losses = 12;
  account.state<standin::Deeds>().ever.matchesWon = 3;
  account.state<standin::Activities::Progress>().joinClaimed = {1};
  const std::int64_t cards = account.roomCards;
  player.logIn();
  player.tap("Button_Activity");
  player.tap("tab_14");
  player.tap("link_4");
  EXPECT_TRUE(player.isOpen(routes::BindingView));
  closeUI(routes::BindingView);
  player.tap("tab_13");
  player.tap("link_5");
  player.wait(1);
  EXPECT_TRUE(player.sees("10/10") && player.sees("12/20"));
  EXPECT_TRUE(player.seesNode("tab_join/dot"));

  player.tap(player.findAll("Button_status").back());
  acknowledge("领取成功");
  EXPECT_EQ(GlobalUserItem->lRoomCard, cards + 2);
  EXPECT_EQ(player.findAll("Image_received").size(), 2);
  EXPECT_FALSE(player.seesNode("tab_join/dot"));

  player.tap("tab_rank");
  EXPECT_TRUE(player.sees("夺得5次第一名"));
  player.tap("Button_status");
  EXPECT_FALSE(getUI(routes::ActivityBattleView));
  EXPECT_TRUE(player.isOpen(routes::MatchView));
}

TEST_F(ActivityCentre, LatePicturesAndRebuiltTabsDoNotMix) {
  player.logIn();
  // With both pictures held back they can only arrive after the player has moved on to another
  // tab.
  standin.http.withhold("pictures/standin/battle.jpg");
  standin.http.withhold("pictures/standin/battle_go.png");
  player.tap("Button_Activity");
  player.wait(0.15);
  // The server withdraws a button soon after the centre has opened, so the tabs change under it.
  // Four items show that the new tabs replace the old ones and are not added to them.
  standin.area<standin::Activities>().showButton(account, toInt(ActivityType::FirstRechargeGift), false);
  player.wait(1);
  EXPECT_EQ(player.find<ListView>("app.Lobby.ActivityView/ListView")->itemCount(), 4);

  player.tap("tab_13");
  EXPECT_TRUE(Loading::isShowing());
  player.tap("tab_12");
  // The picture of tab 12 is remembered, because the late one belongs to tab 13 and must not
  // replace it. The same goes for link_5, which is that tab's link.
  const std::string poster = pictureOf("Image_content");
  standin.http.restore("pictures/standin/battle.jpg");
  standin.http.restore("pictures/standin/battle_go.png");
  player.wait(0.5);
  EXPECT_EQ(pictureOf("Image_content"), poster);
  EXPECT_FALSE(player.seesNode("link_5"));

  player.tap("link_3");  // a priority popup, which must not wait behind the centre
  EXPECT_TRUE(player.isOpen(routes::SigninView));
}

TEST_F(ActivityCentre, TheWheelTurnsToTheServersSlotAndComesBackAfterABadDraw) {
  account.state<standin::Activities::Progress>().arrow = 3;
  account.state<standin::Deeds>().of(standin.today()).games[201].freeHands = 9;  // the day's three draws
  player.logIn();
  player.tap("Button_LuckyTurntable");
  Node* wheel = player.find("lucky_turntable");
  EXPECT_EQ(wheel->rotation(), -90);

  // In turn: a refused draw, a slot the wheel does not have, and broken JSON. After each the
  // button must work again and the wheel must be back at its first angle.
  for (const auto& [success, content] : {std::pair{false, ""}, {true, R"({"ArrowPosition": 9})"}, {true, "{"}}) {
    answerDraws(success, content);
    player.tap("Button_lottery");
    EXPECT_TRUE(isEnabled("Button_lottery"));
  }
  EXPECT_EQ(wheel->rotation(), -90);
  EXPECT_TRUE(logged("A draw of the wheel names no slot: {"));

  answerDraws(true, R"({"ArrowPosition": 3})");
  player.tap("Button_lottery");
  // The wheel is still turning after this wait, so the button has to stay locked.
  player.wait(2.5);
  EXPECT_FALSE(isEnabled("Button_lottery"));
  collect("x2000");
  // 3867 is ten full turns and 267 degrees, the same direction as -93. That is 3 degrees away from
  // the -90 of slot 3, hence the tolerance of 10 in the next check.
  EXPECT_EQ(wheel->rotation(), 3867);
  EXPECT_NEAR(player.centerOf("Image_prop_3").x, player.centerOf("lucky_turntable").x, 10);
  EXPECT_GT(player.centerOf("Image_prop_3").y, player.centerOf("lucky_turntable").y);
}

TEST_F(ActivityCentre, TheLastDrawGreysTheButtonAndATaskLeadsToTheFreeTables) {
  // Adds up all currencies, so the amount on the reward popup can be checked as a difference
  // whichever one the draw paid in.
  const auto allBalances = [] {
    const auto& user = *GlobalUserItem;
    return user.lGold + user.lRoomCard + user.lUserIngot + user.lUserScore + static_cast<std::int64_t>(user.dUserBeans);
  };
  player.logIn();
  const std::int64_t before = allBalances();
  account.state<standin::Deeds>().of(standin.today()).games[201].freeHands = 3;  // the day's first draw
  player.tap("Button_LuckyTurntable");
  player.tap("Button_lottery");
  player.waitForView(routes::ObtainRewardsView);
  collect("x" + std::to_string(allBalances() - before));
  EXPECT_EQ(player.textOf("Text_leftTime_number"), "0");
  EXPECT_TRUE(player.find("Button_lottery")->grey());
  player.tap("Image_btn");
  EXPECT_THAT(UIManager->openPaths(), testing::ElementsAre(routes::FreeTableLayer.path));
}

TEST_F(ActivityCentre, TheTimedLoginPaysWithinItsHoursAndRedrawsForEachPush) {
  player.logIn();
  player.tap("Button_XSDL");
  player.tap("reward2/btnsjwd");
  EXPECT_TRUE(player.sees("未到奖励领取时间，无法领取"));
  player.tap("reward1/btndo");
  collect("x1888");
  EXPECT_TRUE(player.seesNode("reward1/btnyilq"));
  expectGoldGained(1888);

  // Whole days drop out of the times: 90000 seconds are 25 hours and give 01:00, 165600 are 46
  // hours and give 22:00. The reward has no amount and shows x0, and the single entry leaves no
  // second card.
  push(22, R"([{"rewardConfig": [{"state": 0, "startTickTime": 90000, "endTickTime": 165600,
                                  "reward": [{"currencyId": 6, "propId": 0}]}]}])");
  EXPECT_TRUE(player.sees("01:00-22:00") && player.sees("x0"));
  EXPECT_TRUE(player.seesNode("reward1/btnyigq"));
  EXPECT_EQ(player.find("reward1")->x(), 791);
  EXPECT_FALSE(player.seesNode("reward2"));
  push(22, "[]");
  EXPECT_FALSE(player.seesNode("reward1"));
}

TEST_F(ActivityCentre, TheNewbieWinningsMoveOnToTheNextOpenTier) {
  // The first tier is already claimed, so the button pays the second one, 3000. Then 26,800 is
  // short of the third tier's 50,000 and the button is disabled.
  account.state<standin::Offers::Progress>() = {.goldWon = 26'800,
                                                .claimed = {{standin::Offers::kNewbieWinnings, {1}}}};
  player.logIn();
  player.tap("Button_XSYD");
  player.tap("btn_lq");
  collect("x3000");
  player.wait(1);
  EXPECT_EQ(player.textOf("tagdata1"), "2.68万/5万");
  EXPECT_FALSE(isEnabled("btn_lq"));

  account.state<standin::Offers::Progress>().goldWon = 60'000;
  pb::SUBGPACTREDJSON_3_409 redPoint;
  redPoint.set_wacticityid(21);
  // Changing the total on the server tells the client nothing. This push makes it catch up, after
  // which 60,000 is enough for the third tier.
  standin.login.push(redPoint);
  player.tap("btn_lq");
  collect("x8000");
  player.wait(1);
  EXPECT_EQ(player.textOf("tagdata1"), "6万/20万");
  EXPECT_EQ(player.textOf("page2/child_1/num1/val"), "x1.8万");
  player.tap("btn_left");
  EXPECT_EQ(player.textOf("tagdata1"), "6万/5000");
  expectGoldGained(11'000);
}

TEST_F(ActivityCentre, TheNewbieWinningsBearOddPushesAndRefusals) {
  player.logIn();
  // With no tiers at all, the arrow must still be harmless to tap.
  push(21, R"([{"leftTimeCount": 2, "rewardConfig": []}])");
  player.tap("btn_right");
  // The entries have an unknown serial number, an unknown state or a missing field. The count of
  // 500 runs out within seconds, so it is not in seconds, and the display must stop at zero.
  push(21, R"([{"leftTimeCount": 500, "rewardConfig": [{"serialNum": 77, "state": 1}, {"state": -4}]}])");
  player.tap("btn_lq");
  EXPECT_TRUE(player.sees("现在还不能领取这份奖励"));
  player.wait(2);
  EXPECT_EQ(player.textOf("tagdata2"), "活动倒计时: 0天  00:00:00");

  // Text cut off in the middle is logged, and the view keeps what it showed.
  push(21, R"([{"leftTimeCount": 9)");
  EXPECT_TRUE(logged("The activity push 21 is not JSON"));
  EXPECT_EQ(player.textOf("tagdata2"), "活动倒计时: 0天  00:00:00");
}

}  // namespace
}  // namespace parlour::test
