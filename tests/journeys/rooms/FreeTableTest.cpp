#include "client/net/LoginNetManager.h"
#include "client/routes/Mahjong.h"
#include "support/Journey.h"
#include "support/MahjongPlayer.h"
#include "support/RoomsGround.h"

namespace parlour::test {
namespace {

using FreeTable = RoomsGround<Journey>;
using standin::RoomType;

TEST_F(FreeTable, ATileLeadsToAHandAtItsLevelOfTheChosenGameAndBack) {
  MahjongPlayer me{*this};
  player.logIn();
  player.tap("Button_Free");
  player.tap("Panel_XL");
  player.tap("table_2");
  player.waitUntil([&] { return tables.tableOf(standin.player()); });

  EXPECT_EQ(&tables.tableOf(standin.player())->room(), &standin.area<standin::RoomList>().get(202, RoomType::Free, 2));
  EXPECT_TRUE(AllGameManager->bPickup);
  EXPECT_THAT(UIManager->openPaths(), testing::ElementsAre(routes::MJGameScene.path));

  me.playHand();
  player.waitForView(routes::MJGameEndNode);
  player.tap("app.Game.mj.MJGameEndNode/Button_Exit");
  player.tap("Button_exit");
  player.waitForView(routes::FreeTableLayer);
  EXPECT_TRUE(player.seesNode("Panel_XL/Image_Sel"));
  EXPECT_FALSE(AllGameManager->isconnect());
  player.tap("Button_Back");
  EXPECT_TRUE(player.isOpen(routes::GameLobbyLayer));
}

TEST_F(FreeTable, TilesGoByLevelAndLookByPosition) {
  auto& rooms = standin.area<standin::RoomList>();
  rooms.get(201, RoomType::Free, 1).fee = 5;
  rooms.get(201, RoomType::Free, 2).level = 7;
  std::swap(rooms.get(201, RoomType::Free, 3).level, rooms.get(201, RoomType::Free, 4).level);
  for (int extra = 0; extra < 3; ++extra) rooms.add({.kind = 201, .type = RoomType::Free, .level = 6, .cellScore = 77});
  player.logIn();
  player.tap("Button_Free");
  player.wait(1.5);

  EXPECT_EQ(player.textOf("table_1/Text_LimitScore"), "15万以上");
  EXPECT_EQ(player.textOf("table_2/Text_LimitScore"), "4万-150万");
  EXPECT_THAT(player.find<Sprite>("table_1/Image_Name")->image(), testing::HasSubstr("jibei_chuji"));
  const Node* list = player.find("ListView");
  EXPECT_EQ(findIn<Label>(list, "table_7/Label_Di")->text(), "77");
  EXPECT_FALSE(searchIn(list, "table_8"));
}

TEST_F(FreeTable, OnAPhoneScreenTheTilesAreCutOnlyByItsEdge) {
  setScreenSize({1625, 750});
  player.logIn();
  player.tap("Button_Free");
  player.wait(1.5);
  const Rect list = player.find("ListView")->worldBounds();
  EXPECT_GE(list.right(), stage().size().width);
  for (int tile = 1; tile <= 4; ++tile) {
    EXPECT_LE(player.find(fmt::format("table_{}", tile))->worldBounds().right(), list.right()) << tile;
  }
}

}  // namespace
}  // namespace parlour::test
