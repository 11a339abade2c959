/*
 * Goes through the gifts, sign-in, purchases and relief offered in the lobby and at a table, with
 * a simulated server behind them. Tests prepare the account's progress, tap through the popups and
 * compare the gold gained with the sum of what was shown. Several hold back, garble or refuse web
 * replies to see that a popup can be left and never pays twice. The last test also seats the
 * player at a mahjong table, where requests go to the game server and the offers appear during a
 * hand.
 */
#include "client/app/Common/TableRelief.h"
#include "client/net/LoginNetManager.h"
#include "client/routes/Lobby.h"
#include "journeys/activities/ServicesJourney.h"
#include "proto/GameServerProtobuf.pb.h"
#include "standin/areas/Activities.h"
#include "standin/areas/Offers.h"
#include "standin/areas/Payments.h"
#include "standin/areas/SignIn.h"
#include "standin/games/Deeds.h"
#include "support/MahjongPlayer.h"

namespace parlour::test {
namespace {

using Gifts = ServicesJourney;
using testing::ElementsAre;

constexpr const char* kPurchased = "购买成功";

TEST_F(Gifts, ANewPlayerMeetsTheFirstPopupsInTurnAndTakesWhatEachOffers) {
  const auto expectOnly = [&](const ViewPath& popup) {
    player.waitForView(popup, 3);
    // The extra second gives a second popup the chance to appear wrongly. The open paths must then
    // be the lobby and this one popup.
    player.wait(1);
    EXPECT_THAT(UIManager->openPaths(), ElementsAre(routes::GameLobbyLayer.path, popup.text));
  };
  account.isNew = true;
  // The popups are what is examined here, so logging in must leave them open.
  player.logIn(Player::Popups::Keep);

  expectOnly(routes::NewbieGiftView);
  std::vector<std::string> titles;  // a prop has an icon but no name
  for (const Node* title : player.findAll("app.Lobby.Activity.NewbieGiftView/Text_title"))
    titles.push_back(title->displayedText());
  EXPECT_THAT(titles, testing::UnorderedElementsAre("金豆", "房卡", "参赛券", ""));
  player.tap("Button_close");  // closing is accepting
  collect("x8800");

  expectOnly(routes::SigninView);
  EXPECT_EQ(player.findAll("stamp").size(), 0);
  player.tap("Image_receive");
  collect("x1000");
  EXPECT_TRUE(player.sees("已连续签到：1天"));
  EXPECT_EQ(player.findAll("stamp").size(), 1);
  EXPECT_FALSE(isEnabled("Image_receive"));
  player.tap("Button_back");

  expectOnly(routes::FirstRechargeView);
  EXPECT_EQ(pictureOf("Image_tip"), "lobby/Activity/activity_first_recharge_tip_1.png");
  player.tap("Image_go_recharge");
  EXPECT_EQ(GlobalUserItem->rechargeData.desc, "首充礼包0");
  acknowledge(kPurchased);
  collect("x10000");

  expectOnly(routes::LuckyBoxView);
  player.tap("gift_1/Button_Recharge");
  acknowledge(kPurchased);
  EXPECT_FALSE(isEnabled("gift_1/Button_Recharge"));
  player.tap("Button_Back");

  expectOnly(routes::ActivityView);
  player.tap("Button_close");
  EXPECT_THAT(UIManager->openPaths(), ElementsAre(routes::GameLobbyLayer.path));
  // The 300,000 come from the lucky box, which is acknowledged above without a reward popup of its
  // own.
  expectGoldGained(8800 + 1000 + 10'000 + 300'000);
}

TEST_F(Gifts, GiftsWhoseDataNeverComesCanBeLeftAndSellNothing) {
  account.state<standin::Activities::Progress>().giftStage = -1;
  standin.http.garble("member/get-member-reward-for-new-register");
  player.logIn();

  openUI(routes::NewbieGiftView);
  player.wait(1);
  EXPECT_FALSE(player.seesNode("Image_ok"));
  player.tap("Button_close");
  openUI(routes::FirstRechargeView);
  // Without data the tap must start no purchase, which the count of zero orders confirms at the
  // end.
  player.tap("Image_go_recharge");
  player.tap("Button_close");
  EXPECT_THAT(UIManager->openPaths(), ElementsAre(routes::GameLobbyLayer.path));
  EXPECT_EQ(standin.http.count("recharge/first-app-pre-pay"), 0);
}

TEST_F(Gifts, TheOlderPopupsStillSellAndSignIn) {
  player.logIn();
  // Opened by path, without tapping anything in the lobby.
  UIManager->openUI("app.Lobby.SignedView");
  player.tap("item_1/Image_bg");
  collect("x1000");
  EXPECT_EQ(player.findAll("Image_get").size(), 1);
  EXPECT_FALSE(player.seesNode("Image_receive"));
  player.tap("Button_back");

  UIManager->openUI("app.Lobby.Activity1YuanView");
  player.tap("Image_go_recharge");
  // The same message has to be closed twice before the popup is gone.
  acknowledge(kPurchased);
  acknowledge(kPurchased);
  EXPECT_FALSE(player.isOpen("app.Lobby.Activity1YuanView"));
  expectGoldGained(1000 + 10'000);
}

TEST_F(Gifts, SigningInSurvivesRefusalsShowsAPropAsAPropAndSkipsADayWithoutReward) {
  // A streak of 5 that ended yesterday makes today the sixth day, whose reward is a prop and not
  // gold.
  account.state<standin::SignIn::Progress>() = {.streak = 5, .lastSignedOn = standin.today() - 1};  // until yesterday
  player.logIn();
  player.tap("Button_SignIn");
  standin.http.refuse("member-signed/signed", "稍后再试");
  player.tap("Image_receive");
  EXPECT_FALSE(player.sees("稍后再试"));

  standin.http.restore("member-signed/signed");
  // The refusal must have left the button usable, because the same tap now succeeds.
  player.tap("Image_receive");
  EXPECT_TRUE(player.sees("白银宝箱"));
  collect("x1");

  // The day comes once as text and once as a number, and the reward lists hold nothing for it. The
  // streak must still be shown, with no reward popup.
  standin.http.answer("member-signed/show", json(R"({"day": "7", "reward_list": {"day_1": []}})"));
  standin.http.answer("member-signed/signed", json(R"({"day": 8, "reward_list": {"day_1": []}})"));
  player.tap("Button_back");
  player.tap("Button_SignIn");
  player.tap("Image_receive");
  EXPECT_TRUE(player.sees("已连续签到：8天"));
  EXPECT_FALSE(player.isOpen(routes::ObtainRewardsView));
}

TEST_F(Gifts, ASignInAnsweredAfterThePopupHasClosedStillShowsItsReward) {
  player.logIn();
  player.tap("Button_SignIn");
  // The request goes out but its reply is held until the popup has been closed, so the reward must
  // not depend on that view.
  standin.http.withhold("member-signed/signed");
  player.tap("Image_receive");
  player.tap("Button_back");
  standin.http.restore("member-signed/signed");
  collect("x1000");
  expectGoldGained(1000);
}

TEST_F(Gifts, BuyingLocksEveryCardForAWhileAndASoldOutOneForGood) {
  // The first gift is already bought and must stay locked, while the payment for the third is
  // declined.
  account.state<standin::Offers::Progress>().giftsBought[1] = 1;
  standin.area<standin::Payments>().declines = true;
  player.logIn();
  player.tap("Button_LimitedTime");
  player.tap("gift_3/Button_Recharge");
  EXPECT_EQ(player.textOf("gift_3/Text_Discount"), "6.9");
  EXPECT_EQ(standin.http.last("recharge/pre-pay-game").text("serial_num"), "3");
  // Buying one card locks the others too. After the five seconds below the second is free again,
  // and the first is not.
  EXPECT_FALSE(isEnabled("gift_2/Button_Recharge"));

  player.wait(5);
  EXPECT_TRUE(isEnabled("gift_2/Button_Recharge"));
  EXPECT_FALSE(isEnabled("gift_1/Button_Recharge"));
  // The two texts are joined, so 1159 reads as 11 hours and 59 minutes.
  EXPECT_EQ(player.textOf("Text_hh") + player.textOf("Text_mm"), "1159");
  expectGoldGained(0);
}

TEST_F(Gifts, TheLobbysReliefOnlyHidesWhenDeclinedAndComesBackWithNewNumbers) {
  account.gold = 0;
  player.logIn();
  const auto ask = [&] {
    LoginNetManager->send(Command{3, 260});
    player.wait(0.6);
  };
  ask();
  EXPECT_EQ(player.textOf("Text_num") + player.textOf("Text_cnt"), "3000jA/d");
  player.tap("Button_close");
  // Declining hides this view but keeps it alive, so the next offer must replace its old numbers.
  EXPECT_FALSE(getView(routes::BankruptcyView)->visible());

  account.reliefsLeft = 1;
  ask();
  EXPECT_EQ(player.textOf("Text_cnt"), "C/d");
  // The third argument, 10, comes out as the two letters ba.
  getUI(routes::BankruptcyView)->setData(1, 3, 10);
  EXPECT_EQ(player.textOf("Text_cnt"), "C/ba");
  player.tap("Image_ok");
  EXPECT_FALSE(getUI(routes::BankruptcyView));
  EXPECT_EQ(GlobalUserItem->lGold, 3000);
}

TEST_F(Gifts, ATablesReliefClosesWhenDeclined) {
  player.logIn();
  pb::SUBGRBASEENSUREPARAMETER_11_262 relief;
  relief.set_lscoreamount(2000);
  relief.set_cbtaketimes(2);
  relief.set_cbcantaketimes(2);
  offerRelief(relief);
  player.wait(0.6);
  EXPECT_EQ(player.textOf("Text_num") + player.textOf("Text_cnt"), "2000jA/c");
  player.tap("Button_close");
  // At a table the view is gone after declining, not just hidden as in the lobby, and no request
  // for the relief was sent.
  EXPECT_FALSE(getUI(routes::BankruptcyView));
  EXPECT_EQ(standin.game.count({11, 261}), 0);
}

TEST_F(Gifts, AtAFreeTableThePlayerSpinsTakesTheLastReliefAndIsMadeBothOffers) {
  MahjongPlayer seat(*this);
  // Idle bots and a turn of 600 seconds keep the hand waiting for the player while all the popups
  // are worked through.
  seat.dealer.botsAreIdle = true;
  seat.dealer.secondsForATurn = 600;
  account.reliefsLeft = 1;
  account.state<standin::Deeds>().of(standin.today()).games[201].freeHands = 3;  // the day's first draw
  seat.enter(standin.area<standin::RoomList>().get(toInt(GameKindID::XLCH), standin::RoomType::Free, 1));
  seat.awaitMove();

  player.tap("Button_ZhuanPan");
  player.tap("Button_lottery");
  // At a table the draw goes to the game server, not to the login server as in the lobby.
  EXPECT_EQ(standin.game.count({14, 4}), 1);
  player.waitForView(routes::ObtainRewardsView);
  player.tap("Image_confirm");
  player.tap("Image_btn");
  // The button that leads to the free tables must refuse while a hand is being played.
  EXPECT_TRUE(player.sees("游戏进行中，暂不可以跳转"));
  player.tap("Button_close");
  EXPECT_TRUE(player.sees("局后可抽奖"));

  // With no gold left, waiting for a recharge makes the table offer the last relief, which raises
  // the balance from 0 to 3000.
  account.gold = 0;
  seat.table().awaitRecharge(seat.chair(), [] {});
  player.tap("Image_ok");
  player.waitForView(routes::LuckyBoxAwardView, 5);
  EXPECT_EQ(player.textOf("Text_Reward"), "18.80w");
  player.tap("Button_Recharge");
  acknowledge(kPurchased);
  EXPECT_FALSE(player.isOpen(routes::LuckyBoxAwardView));

  standin.area<standin::Offers>().offerComeback(account, 11'987);
  player.waitForView(routes::LuckyBackView, 5);
  player.tap("Button_Back");
  openUI(routes::LuckyBackView);  // as the lobby's button does
  player.wait(0.6);
  // The amount is cut and not rounded: 11,987 is 1.1987万 and shows as 1.19. With the 6万 bought,
  // the total of 71,987 shows as 7.19.
  EXPECT_EQ(player.textOf("Text_back") + player.textOf("Text_back_unit"), "1.19万");
  EXPECT_EQ(player.textOf("Text_gift") + "+" + player.textOf("Text_total"), "6+7.19");
  player.tap("Button_Recharge");
  acknowledge(kPurchased);
  // The sum starts from zero: the relief, the 18.80w of the lucky box and the comeback offer with
  // its purchase.
  EXPECT_EQ(GlobalUserItem->lGold, 3000 + 188'000 + 71'987);
}

}  // namespace
}  // namespace parlour::test
