#include "client/packages/mvc/mvc.h"
#include "client/routes/Common.h"
#include "client/routes/Lobby.h"
#include "client/routes/Login.h"
#include "host/Files.h"
#include "support/Journey.h"

namespace parlour::test {
namespace {

using Start = Journey;

TEST_F(Start, AnUpdatedFileShadowsThePackagedOne) {
  const std::string file = host().device.getWritablePath() + "MIRTGame/res/json/LobbyText.json";
  host::writeFile(file, R"({"Text_finish_info": "{}之{}"})");
  restart();
  EXPECT_EQ(lobbyText("Text_finish_info", 1, 3), "1之3");
  // The written file lacks this key and the text comes back empty, so the updated file replaces
  // the other as a whole instead of being merged with it.
  EXPECT_EQ(lobbyText("Text_PriceTag", 6), "");
}

TEST_F(Start, TheFishingBrandFallsBackOnTheOrdinaryLogin) {
  set("WEXO_GAME_TYPE", "1");
  player.logIn();
  EXPECT_TRUE(player.isOpen(routes::GameLobbyLayer));
  EXPECT_FALSE(player.isOpen(routes::LoginLayer));
}

TEST_F(Start, TheViewAskedForOpensOnceAfterTheLogon) {
  set("WEXO_GAME_TYPE", "2");  // whose first logon never ends by itself
  launch();
  GConfig->openPath = routes::ObtainRewardsView.path;
  player.wait(1);
  EXPECT_FALSE(player.isOpen(routes::ObtainRewardsView));
  player.logIn(Player::Popups::Keep);
  player.waitForView(routes::ObtainRewardsView, 5);
  player.tap("Image_confirm");
  player.wait(1);
  EXPECT_FALSE(player.isOpen(routes::ObtainRewardsView));
}

TEST_F(Start, OnIOSARefusedReceiptShowsTheServersReason) {
  set("platform", "ios");
  player.logIn();
  EXPECT_EQ(host().bridges.last("getIPandPort").named.at("str3"), "LoginServer");
  standin.http.refuse("recharge/apple-pay", "凭证无效");
  entryPoints().onIOSChargeToSever("a+b==", "order7", "3");
  player.waitForText("凭证无效");
  EXPECT_EQ(standin.http.last("recharge/apple-pay").text("receipt"), "a+b==");
  EXPECT_EQ(standin.http.last("recharge/apple-pay").text("kind_id"), "201");

  standin.http.answer("recharge/apple-pay", {200, R"({"code": 0, "message": "订单已过期"})"});
  entryPoints().onIOSChargeToSever("c", "order8", "3");
  player.waitForText("订单已过期");
  // A refusal and a reply with code 0 both put their message on the screen, while a body that
  // cannot be parsed only reaches the log.
  standin.http.answer("recharge/apple-pay", {200, "<html>"});
  entryPoints().onIOSChargeToSever("d", "order9", "3");
  player.wait(1);
  EXPECT_TRUE(logged("not JSON"));
}

}  // namespace
}  // namespace parlour::test
