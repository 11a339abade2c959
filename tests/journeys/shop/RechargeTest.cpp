/*
 * Buys gold, tickets and room cards through the quick, Wechat and App Store routes, and checks
 * each purchase at both ends: the call that reaches the platform bridge and the balance the player
 * gets. Routes other than the App Store's first ask the server for an order, while the App Store
 * order is put together by the client. Build and platform are set before logging in, and a payment
 * that declines is used where only the request matters.
 */
#include "standin/areas/Recharge.h"

#include "client/app/Lobby/Shop/OlderRechargeItem.h"
#include "client/app/Lobby/Shop/RechargeItem.h"
#include "client/model/GlobalUserItem.h"
#include "client/routes/Shop.h"
#include "client/routes/TableScenes.h"
#include "standin/areas/Payments.h"
#include "standin/games/RoomList.h"
#include "support/Journey.h"
#include "support/MahjongPlayer.h"

namespace parlour::test {

using Recharge = Journey;

TEST_F(Recharge, GoldAndThenTicketsAreBoughtInTheShop) {
  player.logIn();
  player.tap("Panel_Gold");
  player.tapText("y12");
  player.waitForText("购买成功");
  player.tap("Button_yes");
  // 万 counts in ten thousands, so the text stands for 184,800.
  EXPECT_EQ(player.textOf("Panel_3/Text_ZoDou"), "18.48万");
  EXPECT_EQ(host().bridges.last("quickChargeRequest").arguments.at(6), "12");

  player.tap("Panel_Left/Panel_CanSaiQuan");
  player.tapText("12c");
  player.waitForText("购买成功");
  player.tap("Button_yes");
  EXPECT_EQ(GlobalUserItem->dUserBeans, 132);
  // Unlike the recharge screen at a table, the shop stays open after a purchase.
  EXPECT_TRUE(player.isOpen(routes::ExchangeShopView));
}

TEST_F(Recharge, AtATableTheScreenClosesOnceThePurchaseIsConfirmed) {
  MahjongPlayer me(*this);
  me.enter(standin.area<standin::RoomList>().get(202, standin::RoomType::Free));
  player.tap("Button_Recharge");
  player.tapText("y6");
  player.waitForText("购买成功");
  player.tap("Button_yes");
  EXPECT_EQ(standin.http.last("recharge/pre-pay").integer("recharge_gear_id"), 17);
  EXPECT_FALSE(player.isOpen(routes::RechargeView));
  EXPECT_TRUE(player.isOpen(routes::MJGameScene));
}

TEST_F(Recharge, WechatAndTheAppStoreDeliverToo) {
  set("bQuick", "false");
  // Both platforms run through the same steps, and quit() ends each round so that the next one
  // logs in under its own platform.
  for (const auto& [platform, bridge] : {std::pair{"android", "wxChargeRequest"}, {"ios", "gameChargeRequest"}}) {
    set("platform", platform);
    player.logIn();
    const std::int64_t before = GlobalUserItem->lGold;
    openUI(routes::RechargeView);
    player.tapText("y6");
    player.waitForText("购买成功");
    EXPECT_EQ(host().bridges.count(bridge), 1);
    // The names are character pointers, so one side is made a string to compare the text and not
    // the addresses.
    if (platform == std::string("android")) {
      const auto& paid = host().bridges.last(bridge).arguments;
      EXPECT_EQ(GlobalUserItem->rechargeData.payid, paid.at(1));
      EXPECT_EQ(GlobalUserItem->rechargeData.money, "6");
    }
    EXPECT_EQ(GlobalUserItem->lGold, before + 60'000) << platform;
    quit();
  }
}

TEST_F(Recharge, ACardIsLockedForFiveSecondsAndAReplyWithoutAnOrderStartsNothing) {
  set("bQuick", "false");
  // With payments declined, no purchase completes, and the test looks only at what the taps start.
  standin.area<standin::Payments>().declines = true;
  player.logIn();
  openUI(routes::RechargeView, {RechargeType::Card});
  player.tapText("6f");
  // The second tap falls within the five seconds and must not reach the bridge.
  player.tapAt(player.centerOf("item1/item"));
  EXPECT_EQ(host().bridges.count("wxChargeRequest"), 1);

  player.wait(5);
  // This reply has an order number but nothing else needed for paying. The second request is
  // therefore counted while the bridge count stays at one.
  standin.http.answer("recharge/pre-pay", Json::object({{"ordersn", "7"}}));
  player.tapText("6f");
  EXPECT_EQ(standin.http.count("recharge/pre-pay"), 2);
  EXPECT_EQ(host().bridges.count("wxChargeRequest"), 1);
}

TEST_F(Recharge, SlotsFollowTheTabAndHoldAtMostEight) {
  set("bQuick", "false");
  auto& gears = standin.area<standin::Recharge>().gears;
  std::erase_if(gears, [](const auto& gear) { return gear.currency == standin::Currency::RoomCard && gear.yuan > 12; });
  // Added behind the other gold gears, this one falls outside the eight slots, so 648 is shown and
  // 999 is not.
  gears.push_back({99, standin::Currency::Gold, 1, 0, 999});
  player.logIn();
  openUI(routes::RechargeView);
  player.waitForText("y648");
  EXPECT_FALSE(player.sees("y999"));
  EXPECT_FALSE(player.seesNode("item1/Text_Gift"));
  EXPECT_EQ(player.textOf("item2/Text_Gift"), "加赠6000金豆");

  player.tap("Panel_RoomCard");
  player.wait(1);
  EXPECT_TRUE(player.sees("12f"));
  // Only two room card gears are left, so the third slot, filled on the gold tab, has to
  // disappear.
  EXPECT_FALSE(player.seesNode("item3"));
}

TEST_F(Recharge, TheAppStoreKnowsAProductByItsPlace) {
  set("platform", "ios");
  set("bQuick", "false");
  standin.area<standin::Payments>().declines = true;
  player.logIn();
  const auto view = openUI(routes::RechargeView);
  player.tapText("y30");
  // The App Store gets a product tag and a price in hundredths of a yuan: y30 becomes 3000. Gear
  // 19 appears here and again in the order's description, and payid stays 0 because no order was
  // fetched from the server.
  EXPECT_THAT(host().bridges.last("gameChargeRequest").arguments,
              testing::ElementsAre("0", "20011", GlobalUserItem->rechargeData.orderid, "19", "3000"));
  const RechargeData& order = GlobalUserItem->rechargeData;
  EXPECT_THAT(order.orderid, testing::EndsWith(std::to_string(GlobalUserItem->dwUserID)));
  EXPECT_EQ(order.money + " " + order.desc + " " + order.payid, "3000 充值19 0");
  EXPECT_EQ(standin.http.count("recharge/pre-pay"), 0);
  EXPECT_EQ(storeProductTag(CurrencyType::MATCHTICKET, 8), 20024);
  // A ninth place lies beyond the eight slots and yields 1.
  EXPECT_EQ(storeProductTag(CurrencyType::ROOMCARD, 9), 1);

  auto* olderRow = view->layout()->add<older::RechargeItem>(1);
  // The older row has tags of its own: y12 is sold as 10002 here, not under a number from the
  // 20011 series.
  olderRow->setData(gearsOf(CurrencyType::GOLD));
  player.tapText("￥12");
  EXPECT_EQ(host().bridges.last("gameChargeRequest").arguments.at(1), "10002");
}

}  // namespace parlour::test
