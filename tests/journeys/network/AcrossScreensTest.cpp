/*
 * Leads a player through several screens and games in one session, so that state left by one of
 * them would show in the next. The first test goes from an empty purse through a free mahjong
 * table to a fishing room, the second from a purchase to a replay.
 */
#include "client/net/LoginNetManager.h"
#include "client/packages/mvc/mvc.h"
#include "client/routes/Activities.h"
#include "client/routes/Lobby.h"
#include "client/routes/Mahjong.h"
#include "client/routes/Rooms.h"
#include "standin/areas/Relief.h"
#include "support/Journey.h"
#include "support/MahjongPlayer.h"

namespace parlour::test {
namespace {

// The sessions with the real screens behind them, from one game to another.
using AcrossScreens = Journey;

TEST_F(AcrossScreens, AReliefPaysForAFreeTableAfterWhichAFishingRoomStillOpens) {
  // Set before the login, so that the free table finds him without gold and offers the relief.
  standin.player().gold = 0;
  player.logIn();
  player.tap("Button_Free");
  player.tap("table_1");
  player.tap("app.Lobby.BankruptcyView/Image_ok");
  EXPECT_EQ(GlobalUserItem->lGold, standin::Relief::kAmount);

  MahjongPlayer me{*this};
  me.playHand();
  player.waitForView(routes::MJGameEndNode);
  player.tap("app.Game.mj.MJGameEndNode/Button_Exit");
  player.tap("Button_exit");
  player.waitForView(routes::FreeTableLayer);

  switchUI(routes::GameLobbyLayer, {GameKindID::FISH});
  player.tap("Panel_Game_Fish/Button_Create");
  player.waitForView(routes::Fish2dGameScene);
  // The free table's mode must have ended with that table.
  EXPECT_FALSE(AllGameManager->bPickup);
}

TEST_F(AcrossScreens, ALimitedGiftIsBoughtAndAReplayWatched) {
  set("bQuick", "false");
  player.logIn();
  player.tap("Button_LimitedTime");
  player.waitForView(routes::LuckyBoxView);
  // A copy, since the purchase changes the entry that is compared with it below.
  const LimitGift gift = LoginNetManager->LimitBuyGift.value().at(0);
  const std::int64_t goldBefore = GlobalUserItem->lGold;
  player.tap(fmt::format("gift_{}/Button_Recharge", gift.serialNum));
  player.waitForText(lobbyText("Text_Recharge_Success"));
  player.tap("Button_yes");
  EXPECT_EQ(LoginNetManager->LimitBuyGift->at(0).oldBuyTimes, gift.buyTimes - 1);
  EXPECT_GT(GlobalUserItem->lGold, goldBefore);
  player.tap("app.Lobby.LuckyBox.LuckyBoxView/Button_Back");

  player.tap("Button_Battle");
  player.wait(1.5);
  player.tap("Button_view");
  player.tap("Button_replay");
  player.waitForView(*routes::tableSceneOf(GlobalUserItem->dwGameID));
  player.wait(15);
  // The replay runs on the login link alone.
  EXPECT_TRUE(LoginNetManager->isconnect());
  EXPECT_FALSE(AllGameManager->isconnect());
}

}  // namespace
}  // namespace parlour::test
