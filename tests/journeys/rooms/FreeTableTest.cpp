#include "client/app/Common/msg.h"
#include "client/config.h"
#include "client/net/LoginNetManager.h"
#include "client/routes/Mahjong.h"
#include "proto/PersonalTable.pb.h"
#include "proto/doudizhu.pb.h"
#include "proto/gameUserCmd.pb.h"
#include "proto/xuezhandaodi.pb.h"
#include "support/Journey.h"
#include "support/LandlordPlayer.h"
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

  // The addresses are compared, so the player has to sit in this very room of the list; another
  // room with equal values would fail.
  EXPECT_EQ(&tables.tableOf(standin.player())->room(), &standin.area<standin::RoomList>().get(202, RoomType::Free, 2));
  EXPECT_TRUE(AllGameManager->bPickup);
  EXPECT_THAT(UIManager->openPaths(), testing::ElementsAre(routes::MJGameScene.path));

  me.playHand();
  player.waitForView(routes::MJGameEndNode);
  player.tap("app.Game.mj.MJGameEndNode/Button_Exit");
  player.tap("Button_exit");
  player.waitForView(routes::FreeTableLayer);
  // The way back ends on the tab of the game that was played, not on a default one, and with the
  // game link closed.
  EXPECT_TRUE(player.seesNode("Panel_XL/Image_Sel"));
  EXPECT_FALSE(AllGameManager->isconnect());
  player.tap("Button_Back");
  EXPECT_TRUE(player.isOpen(routes::GameLobbyLayer));
}

TEST_F(FreeTable, TilesGoByLevelAndLookByPosition) {
  auto& rooms = standin.area<standin::RoomList>();
  rooms.get(201, RoomType::Free, 1).fee = 5;
  rooms.get(201, RoomType::Free, 2).level = 7;
  // Both rooms are looked up before either level changes, since arguments are evaluated before the
  // swap runs. Two separate assignments by level would find the wrong room the second time.
  std::swap(rooms.get(201, RoomType::Free, 3).level, rooms.get(201, RoomType::Free, 4).level);
  for (int extra = 0; extra < 3; ++extra) rooms.add({.kind = 201, .type = RoomType::Free, .level = 6, .cellScore = 77});
  player.logIn();
  player.tap("Button_Free");
  player.wait(1.5);

  EXPECT_EQ(player.textOf("table_1/Text_LimitScore"), "15万以上");
  EXPECT_EQ(player.textOf("table_2/Text_LimitScore"), "4万-150万");
  EXPECT_THAT(player.find<Sprite>("table_1/Image_Name")->image(), testing::HasSubstr("jibei_chuji"));
  const Node* list = player.find("ListView");
  // The added rooms share one level and must each get a tile of their own: tile 7 bears their cell
  // score of 77, and there is no tile 8.
  EXPECT_EQ(findIn<Label>(list, "table_7/Label_Di")->text(), "77");
  EXPECT_FALSE(searchIn(list, "table_8"));
}

TEST_F(FreeTable, OnAPhoneScreenTheTilesAreCutOnlyByItsEdge) {
  // The size is set before the log-in, so that the lobby is laid out for the wide screen from the
  // start.
  setScreenSize({1625, 750});
  player.logIn();
  player.tap("Button_Free");
  player.wait(1.5);
  const Rect list = player.find("ListView")->worldBounds();
  // The list has to reach at least the right edge of the stage. Together with the loop, which
  // keeps the first four tiles inside the list, this rules out a tile that is cut off in the
  // middle of the screen.
  EXPECT_GE(list.right(), stage().size().width);
  for (int tile = 1; tile <= 4; ++tile) {
    EXPECT_LE(player.find(fmt::format("table_{}", tile))->worldBounds().right(), list.right()) << tile;
  }
}

// The game logon carries no server password, and a sit-down none but a private room's, whose number was typed.
TEST_F(FreeTable, OnlyARoomEnteredByNumberHearsAPassword) {
  using Logon = pb::CmdGrLogonMobile_1_2;
  using SitDown = pb::CMDGRUserSitDown_3_3;
  MahjongPlayer{*this}.enter(standin.area<standin::RoomList>().get(201, RoomType::Free, 1));
  player.waitUntil([&] { return standin.game.count<SitDown>() > 0; });
  EXPECT_EQ(standin.game.last<Logon>().szpassword(), standin.player().gamePassword);
  EXPECT_EQ(standin.game.last<Logon>().szserverpasswd(), "");
  EXPECT_EQ(standin.game.last<SitDown>().szpassword(), "");

  AllGameManager->disconnect();
  switchUI(routes::GameLobbyLayer, {GameKindID::MJ});
  player.tap("Button_Join");
  // The room number is typed as a player would, one digit button at a time; each button's path
  // ends in its digit.
  for (const char digit : standin.area<standin::PrivateRooms>().openForGuests(201, {.hands = 4})) {
    player.tap(std::string("app.Lobby.JoinRoomView/") + digit);
  }
  // The sit-down at the free table is already counted, so the second one is awaited; a wait for
  // more than 0 would end at once and read the old message.
  player.waitUntil([&] { return standin.game.count<SitDown>() > 1; });
  EXPECT_EQ(standin.game.last<Logon>().szserverpasswd(), "");
  EXPECT_EQ(standin.game.last<SitDown>().szpassword(), GConfig->ROOM_PASSWORD);
}

// A dissolution that the server sends by mistake cuts the link and leaves his free seat held. A stray snapshot after a
// refused match logon builds the table for a match, and the return to the free seat must not keep that one, whose
// buttons are a match table's.
TEST_F(FreeTable, TheReturnToAFreeSeatBuildsTheTableAgainOverOneMadeForAMatch) {
  struct Case {
    int kind;
    routes::TableRoute scene;
    std::function<void()> straySnapshot;
    std::vector<std::string> shown, hidden;
  };
  const Case cases[] = {
      {201,
       routes::MJGameScene,
       [this] { standin.game.push(pb::gameStatus_100_101()); },
       {"Button_exit", "Button_Recharge"},
       {"Button_rule"}},
      {200, routes::DDZGameScene, [this] { standin.game.push(pb::SendGameScene_100_101()); }, {}, {"Button_rule"}},
  };
  auto& rooms = standin.area<standin::RoomList>();
  for (const Case& at : cases) {
    SCOPED_TRACE(at.kind);
    const standin::Room& free = rooms.get(at.kind, RoomType::Free, 1);
    if (at.kind == 201) {
      MahjongPlayer{*this}.enter(free);
    } else {
      // The second case starts while the first one's table is still open, so the link is dropped
      // and the lobby of the other game shown before a new seat is taken.
      AllGameManager->disconnect();
      switchUI(routes::GameLobbyLayer, {static_cast<GameKindID>(at.kind)});
      LandlordPlayer{*this}.enter(free);
      player.tap("Node_ming_start/btn_0");
    }
    player.waitUntil([&] { return tables.tableOf(standin.player()) && tables.tableOf(standin.player())->inHand(); });
    player.wait(1);
    standin.game.push(pb::CMDGRCancelTable_210_4());
    player.settle();
    ASSERT_FALSE(AllGameManager->isconnect());

    standin::Room& match = rooms.get(at.kind, RoomType::TimedMatch);
    // A ceiling of 1 gold gets the logon to the match refused, so the player never takes a seat
    // there.
    match.maxGold = 1;
    switchUI(routes::MatchView, {static_cast<GameKindID>(at.kind)});
    const RoomEntry room = *LoginNetManager->getRoomByServerID(match.id);
    // Counted before joinMatch, so that the wait below ends on the match's logon and not on the
    // earlier one to the free table.
    const int logons = standin.game.count<pb::CmdGrLogonMobile_1_2>();
    AllGameManager->joinMatch(room, *LoginNetManager->getMatchByServerID(match.id), GameSession::logonTo(room.wKindID),
                              msg::createSitDown());
    player.waitUntil([&] { return standin.game.count<pb::CmdGrLogonMobile_1_2>() > logons; });
    player.settle();
    at.straySnapshot();
    player.settle();
    ASSERT_TRUE(player.isOpen(at.scene));

    // The count is taken after the stray snapshot has been handled; only a snapshot from the
    // return to the seat can then end the wait that follows the cut.
    const int snapshots = standin.game.count<pb::CMDGFGameOption_100_1>();
    standin.login.cut();
    player.waitUntil([&] { return standin.game.count<pb::CMDGFGameOption_100_1>() > snapshots; });
    player.settle();
    EXPECT_EQ(&tables.tableOf(standin.player())->room(), &free);
    for (const std::string& button : at.shown) EXPECT_TRUE(player.seesNode(button));
    for (const std::string& button : at.hidden) EXPECT_FALSE(player.seesNode(button));
  }
}

}  // namespace
}  // namespace parlour::test
