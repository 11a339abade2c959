/*
 * Covers the main lobby, the gold room lobby, the newcomer's guide and a few single widgets, which
 * are placed on a lobby's root by hand. Screens are opened directly by route or by path rather
 * than through the game lobby's buttons. The ways into a game end at the fishing table's scene,
 * with a single request for a chair.
 */
#include "client/app/Lobby/GameButtonNode.h"
#include "client/app/Lobby/MainLobby/MainLobbyRankListItem.h"
#include "client/app/Lobby/TabItem.h"
#include "client/config.h"
#include "client/net/HotUpdateManager.h"
#include "client/routes/Rooms.h"
#include "client/routes/TableScenes.h"
#include "journeys/lobby/LobbyJourney.h"
#include "proto/gameUserCmd.pb.h"

namespace parlour::test {

class MainLobby : public LobbyJourney {
 protected:
  // The answer is prepared before the login, so that it is there whenever the client asks. The
  // number comes with it even when the phone is not bound.
  void open(bool phoneBound) {
    standin.http.answer("member/is-binded-mobile",
                        Json::object({{"is_binded_mobile", phoneBound}, {"binded_mobile", "13800138000"}}));
    player.logIn();
    switchUI(routes::MainLobbyLayer);
    player.settle();
  }

  void expectToGoFishing() {
    player.waitForView(*routes::tableSceneOf(GameKindID::FISH), 5);
    EXPECT_EQ(standin.game.count<pb::SubGrUserChairReq_3_10>(), 1);
  }
};

TEST_F(MainLobby, LeadsThroughTheFishingLobbyToAGoldRoom) {
  open(true);
  EXPECT_EQ(GlobalUserItem->szMobilePhone, "13800138000");
  EXPECT_FALSE(player.seesNode("Image_binding"));
  player.tap("Button_Fish");
  player.wait(1);
  player.tap("Panel_Game_Fish/Button_Create");
  expectToGoFishing();
}

TEST_F(MainLobby, TheGoldRoomLobbyJoinsItsKindsRoom) {
  player.logIn();
  switchUI(routes::GoldGameLobbyLayer, {GameKindID::FISH});
  player.tap("Button_join");
  expectToGoFishing();
}

TEST_F(MainLobby, PostersGoRoundAndADownloadShowsOnItsGame) {
  open(false);
  EXPECT_TRUE(player.seesNode("Image_binding"));
  const auto marked = [this](const char* name) { return player.find<Sprite>(name)->image().ends_with("_selmode.png"); };
  player.tap("Button_AD3");
  player.wait(1);
  EXPECT_TRUE(marked("Button_AD3"));
  // The tapped poster still shows after one second and has given way by 3.8 seconds; after the
  // third comes the first again.
  player.wait(2.8);
  EXPECT_TRUE(marked("Button_AD1"));

  // One part of four done is 25 percent; four of four takes the progress ring away at once.
  GDispatcher->dispatch(UpdateProgess, {1, 4, UpdateQueue::Mahjong});
  player.wait(0.2);
  EXPECT_EQ(player.find<RadialProgress>("Button_MJ/progressTimer")->percent(), 25);
  GDispatcher->dispatch(UpdateProgess, {4, 4, UpdateQueue::Mahjong});
  EXPECT_FALSE(player.seesNode("progressTimer"));
}

TEST_F(MainLobby, OneDownloadRunsAtATime) {
  open(true);
  // Joins the names of all games whose button shows the running picture, so two downloads at once
  // would read as "DDZMJ" and fail.
  const auto running = [this] {
    std::string games;
    for (const std::string game : {"Fish", "DDZ", "MJ"}) {
      if (player.find<Sprite>("Button_Update" + game)->image().ends_with("Up.png")) games += game;
    }
    return games;
  };
  for (const char* game : {"Fish", "DDZ", "MJ"}) {
    // Shown by hand, so that the test does not depend on an update being due.
    getView(routes::MainLobbyLayer)->find(fmt::format("Button_Update{}", game))->setVisible(true);
  }
  player.tap("Button_UpdateDDZ");
  EXPECT_EQ(running(), "DDZ");
  player.tap("Button_UpdateMJ");
  EXPECT_EQ(running(), "MJ");
  // A second tap on the running download stops it, and none takes its place.
  player.tap("Button_UpdateMJ");
  EXPECT_EQ(running(), "");
}

// What no screen leads to is reached by naming it on the command line, over a lobby that has settled.
TEST_F(MainLobby, TheUnlinkedScreensOpenByTheirPath) {
  standin.player().guideStep = 2;
  player.logIn();
  for (const char* path : {"app.Lobby.MainLobbyLayer", "app.Lobby.GoldGameLobbyLayer", "app.Lobby.guide"}) {
    SCOPED_TRACE(path);
    GConfig->openPath = path;
    player.wait(4);
    // The path is used up once it has been opened, which leaves it free for the next one.
    EXPECT_TRUE(GConfig->openPath.empty());
    EXPECT_THAT(UIManager->openPaths(), testing::Contains(std::string(path)));
  }
  EXPECT_TRUE(player.seesNode("panel_2"));
  // Showing the guide at its stored step does not move the step on.
  EXPECT_EQ(standin.player().guideStep, 2);
}

using Guide = LobbyJourney;

// Starts at step 4 and taps once per button, so the steps 4 to 8 are seen and the last tap stores
// 9 and closes the guide.
TEST_F(Guide, ReportsEachStepFromTheStoredOneAndPointsAtItsButton) {
  standin.player().guideStep = 4;
  setScreenSize({1624, 750});
  player.logIn();
  openUI(routes::guide);
  int step = 4;
  for (const char* button : {"Button_Join", "Button_Battle", "Button_Mail", "Button_Task", "Button_Activity"}) {
    player.settle();
    EXPECT_EQ(standin.player().guideStep, step);
    // Only the horizontal place is compared, within 30 units. The step goes up here, after its
    // value was checked above.
    EXPECT_NEAR(player.centerOf(fmt::format("panel_{}", step++)).x, player.centerOf(button).x, 30) << button;
    player.tapAt(stage().center());
  }
  EXPECT_EQ(standin.player().guideStep, 9);
  EXPECT_FALSE(player.isOpen(routes::guide));

  // With the guide finished, opening it must leave no view behind.
  GlobalUserItem->cbGuideID = 9;
  openUI(routes::guide);
  EXPECT_FALSE(player.isOpen(routes::guide));
}

using LoosePieces = LobbyJourney;

TEST_F(LoosePieces, WorkOnAnyScreen) {
  player.logIn();
  stopAt(routes::MatchView);
  enterLobby(GameKindID::DDZ);
  Node* root = player.find("Panel_root");

  auto* tab = root->add<TabItem>();
  tab->setPosition({600, 600});
  // White is the colour at rest, red the one while selected; cancelling the touch below brings
  // white back.
  tab->setTextData("金豆", kWhite, {255, 0, 0});
  int selections = 0;
  tab->setTouchDownListener([&](TabItem&) { ++selections; });
  player.tapText("金豆");
  EXPECT_EQ(selections, 1);
  EXPECT_EQ(player.find<Text>("item/Text_name")->textColor(), (Color{255, 0, 0}));
  tab->cancelTouch();
  EXPECT_EQ(player.find<Text>("item/Text_name")->textColor(), kWhite);

  root->add<MainLobbyRankListItem>(4)->setPosition({400, 600});
  EXPECT_EQ(player.find<Sprite>("Image_RankBg")->image(), "lobby/MainLobby/RankList/Bg_Rank.png");

  GameButtonNode::create(*root);
  player.tap("Image_match");
  // The button passes on the kind of the lobby entered above, and the match view opens on top of
  // that lobby.
  EXPECT_EQ(argsOf(routes::MatchView).kind, GameKindID::DDZ);
  EXPECT_TRUE(player.isOpen(routes::GameLobbyLayer));
}

}  // namespace parlour::test
