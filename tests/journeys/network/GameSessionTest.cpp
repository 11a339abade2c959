/*
 * Drives the client's game session with single server messages and checks which screens, seats and
 * requests follow. The GameLink fixture answers the logon and leaves the rest to the test: join
 * logs on to a room, enters and moves report users at its seats, and serverSends pushes other
 * messages. The table behind the screens is a RecordingTable, whose calls tableCalls returns and
 * empties, so each check sees what happened since the one before. loseLinkAndReturn relies on the
 * room that the last join remembered.
 */
#include <ranges>

#include "NetworkJourney.h"
#include "client/app/Common/msg.h"
#include "client/net/GameRouter.h"
#include "client/routes/Shop.h"
#include "proto/Correspond.pb.h"
#include "proto/GameServerProtobuf.pb.h"
#include "proto/Login.pb.h"
#include "proto/PersonalTable.pb.h"
#include "proto/PublicData.pb.h"
#include "proto/doudizhu.pb.h"
#include "proto/gameUserCmd.pb.h"
#include "proto/immediateMatch.pb.h"
#include "proto/xuezhandaodi.pb.h"
#include "standin/areas/Logon.h"
#include "standin/games/RoomList.h"

namespace parlour::test {
namespace {

using enum GameKindID;
using standin::RoomType;
using Status = pb::cbUserMatchStatus_10_11;

// Stands for no table and for no chair alike.
constexpr int kNone = zq::INVALID_TABLE;
constexpr int kTable = 5;
constexpr std::uint32_t kFriend = 71, kStranger = 72;

// The game server only logs the player on. Everything else that it says, the test says for it.
class GameLink : public NetworkJourney {
 protected:
  GameLink() {
    logIn();
    // The user's own head goes out between the two finish messages with neither table nor chair,
    // so a test starts unseated until it calls moves for him.
    standin.game.onLogonRequest<pb::CmdGrLogonMobile_1_2>([this](standin::Peer& peer, const auto&) {
      standin.game.admit(peer, standin.player());
      peer.send(pb::CmdGrConfigFinish_2_103());
      peer.send(userHead(me(), kNone, kNone));
      peer.send(pb::CmdGrLogonFinish_1_102());
    });
    // Withheld requests get no answer but are still recorded, so the tests can read their count
    // and last content.
    ignore<pb::CreateTable_210_1, pb::CMDGRUserSitDown_3_3, pb::SubGrUserChairReq_3_10, pb::CMDGFGameOption_100_1,
           pb::CMDGRUserStandUp_3_4, pb::CMDGRHostDissumeGame_210_11, pb::SUBGRUSERSITDOWNMINGPAI_3_17>();
    standin.game.withhold({11, 260});
  }

  template <class... Requests>
  void ignore() {
    (standin.game.withhold<Requests>(), ...);
  }

  std::uint32_t me() { return standin.player().id; }

  // Takes the fields as protobuf text and settles afterwards, so the client has dealt with the
  // message before the test's next line.
  template <class Message>
  void serverSends(const std::string& fields = "") {
    standin.game.push(message<Message>(fields));
    player.settle();
  }

  // The status follows from the table: without one the user is free, with one he sits. Score and
  // grade differ on purpose of the free-table test, which tells them apart by 1 and 2.
  static pb::tagUserInfoHead_3_100 userHead(std::uint32_t user, int table, int chair) {
    return message<pb::tagUserInfoHead_3_100>(
        fmt::format("dwUserID: {} wTableID: {} wChairID: {} cbUserStatus: {} szHeadUrl: '3' lScore: 1 lGrade: 2", user,
                    table, chair, table == kNone ? zq::US_FREE : zq::US_SIT));
  }

  void enters(std::uint32_t user, int chair) {
    standin.game.push(userHead(user, kTable, chair));
    player.settle();
  }

  // With kNone as chair the table becomes kNone too, so moves(me(), kNone, zq::US_FREE) is the
  // server's word that the player has stood up. The doubled braces are fmt's way to write single
  // ones.
  void moves(std::uint32_t user, int chair, int status) {
    serverSends<pb::CMDGRUserStatus_3_102>(
        fmt::format("dwUserID: {} UserStatus {{wTableID: {} wChairID: {} cbUserStatus: {}}}", user,
                    chair == kNone ? kNone : kTable, chair, status));
  }

  // Chooses the way in as the room demands: a room with a match entry is joined as a match, a gold
  // room with a chair request, and the others, free tables included, through createRoom.
  void join(GameKindID kind, RoomType type) {
    const RoomEntry room =
        *LoginNetManager->getRoomByServerID(standin.area<standin::RoomList>().get(toInt(kind), type).id);
    GlobalUserItem->dwGameID = kind;
    const LogonCallback logon = GameSession::logonTo(kind);
    if (const MatchEntry* match = LoginNetManager->getMatchByServerID(room.wServerID)) {
      AllGameManager->joinMatch(room, *match, logon);
    } else if (type == RoomType::Gold) {
      AllGameManager->joinGoldRoom(room.szServerAddr, room.wServerPort, logon, share(pb::SubGrUserChairReq_3_10()));
    } else {
      AllGameManager->createRoom(room.szServerAddr, room.wServerPort, logon, share(pb::CreateTable_210_1()));
    }
    // A test may join several times, so the wait is for one logon more than before and not for the
    // first.
    const int before = standin.game.count<pb::CmdGrLogonMobile_1_2>();
    player.waitUntil([&] { return standin.game.count<pb::CmdGrLogonMobile_1_2>() > before; });
    player.settle();
    // Kept for loseLinkAndReturn, which locks the player to this room.
    joined_ = room;
  }

  void sitInPrivateRoom(GameKindID kind) {
    join(kind, RoomType::Private);
    moves(me(), 1, zq::US_SIT);
  }

  // The lock makes the relogin lead back to the table; a cut without it ends in the lobby, as one
  // of the endings further down shows. It is set soon after the cut, before the client has logged
  // on again.
  void loseLinkAndReturn() {
    const int before = standin.game.count<pb::CmdGrLogonMobile_1_2>();
    standin.game.cut();
    player.wait(1);
    standin.player().lockServerId = joined_.wServerID;
    standin.player().lockKind = toInt(joined_.wKindID);
    player.waitUntil([&] { return standin.game.count<pb::CmdGrLogonMobile_1_2>() > before; }, 12);
    player.settle();
  }

  // Needs an open table: gameControl is dereferenced here, and the cast throws std::bad_cast if
  // the scene is no RecordingTable.
  static RecordingTable& table() { return dynamic_cast<RecordingTable&>(*AllGameManager->gameControl); }
  static std::vector<std::string> tableCalls() { return std::exchange(table().calls, {}); }

  RoomEntry joined_;
};

TEST_F(GameLink, ARoomIsCreatedAndAFriendSitsAndLeaves) {
  join(JXMJ, RoomType::Private);
  EXPECT_EQ(standin.game.last<pb::CmdGrLogonMobile_1_2>().szpassword(), standin.player().gamePassword);
  EXPECT_EQ(standin.game.count<pb::CreateTable_210_1>(), 1);
  serverSends<pb::CMDGRCreateSuccess_210_2>();
  EXPECT_THAT(UIManager->openPaths(), ElementsAre(routes::GameLobbyLayer.path, routes::JXMJGameScene.path));

  serverSends<pb::CMDGRPersonalTableTip_210_9>("szServerID: '246810'");
  serverSends<pb::CMDCMSystemMessage_100_200>();
  // Neither this command nor the system message before it may reach the table, whose record below
  // holds the table tip and the chat alone.
  standin.game.push(standin::Command{100, 2});
  serverSends<pb::CMDGRSUserChat_3_201>();
  ASSERT_TRUE(AllGameManager->roomInfo);
  EXPECT_EQ(AllGameManager->roomInfo->szServerID, "246810");
  EXPECT_THAT(tableCalls(), ElementsAre("CMDGRPersonalTableTip_210_9", "CMDGRSUserChat_3_201"));

  moves(me(), 0, zq::US_SIT);
  // Drops the calls made by the player's own sitting down, which the list below leaves out.
  tableCalls();
  enters(kFriend, 2);
  enters(kFriend, 2);
  moves(kFriend, 2, zq::US_LOOKON);
  moves(kStranger, 3, zq::US_SIT);
  moves(kFriend, kNone, zq::US_FREE);
  // Five messages leave three calls. The repeated entry, the onlooker's status and the status of
  // user 72, whose head was never sent, add nothing.
  EXPECT_THAT(tableCalls(), ElementsAre("status 2 71", "enter 2 71", "leave 2"));
  EXPECT_FALSE(AllGameManager->getTableUserItem(kTable, 2, true));
}

// Were the heartbeat {500, 500} to hide the indicator, a wait for a slow answer would seem over at
// the next beat. An ordinary command such as {100, 3} does hide it.
TEST_F(GameLink, OnlyAHeartbeatLeavesTheBusyIndicatorShowing) {
  sitInPrivateRoom(MJ);
  Loading::show();
  standin.game.push(standin::Command{500, 500});
  player.settle();
  EXPECT_TRUE(Loading::isShowing());
  standin.game.push(standin::Command{100, 3});
  player.settle();
  EXPECT_FALSE(Loading::isShowing());
}

TEST_F(GameLink, ADisconnectKeepsTheUsersAndWithKeepAlsoTheLinkAndItsMode) {
  join(MJ, RoomType::Free);
  enters(kFriend, 0);
  AllGameManager->disconnect(true);
  player.settle();
  EXPECT_TRUE(AllGameManager->isconnect());
  EXPECT_TRUE(AllGameManager->bPickup);
  // The seat counts as empty after either kind of disconnect, while the lookup by user id still
  // finds the friend at the end.
  EXPECT_FALSE(AllGameManager->getTableUserItem(kTable, 0));

  AllGameManager->disconnect();
  player.settle();
  EXPECT_FALSE(AllGameManager->isconnect());
  EXPECT_FALSE(AllGameManager->bPickup);
  EXPECT_TRUE(AllGameManager->GetUserItem(kFriend));
}

TEST_F(GameLink, ASnapshotOpensTheSceneThatItIsFor) {
  GlobalUserItem->dwGameID = XLCH;
  // This router is fed by hand, without any link. The played card arrives with no table open and
  // must not open one. The first snapshot opens the scene and is then handed to it, the second
  // goes to the same scene.
  GameRouter router(*AllGameManager);
  router.onGameNetSessionMsg({"sOutCard_200_101", share(pb::empty_message())});
  for (int snapshot = 0; snapshot < 2; ++snapshot) {
    router.onGameNetSessionMsg({"gameStatus_100_101", share(pb::gameStatus_100_101())});
  }
  EXPECT_THAT(UIManager->openPaths(), ElementsAre(routes::MJGameScene.path));
  EXPECT_THAT(tableCalls(), ElementsAre("gameStatus_100_101", "gameStatus_100_101"));
}

// The same message is sent twice, and bFinish alone decides: at 1 the table stays on screen, at 0
// the lobby opens and the link closes.
TEST_F(GameLink, StandingUpLeavesARoomUnlessItHasFinished) {
  sitInPrivateRoom(MJ);
  table().bFinish = 1;
  moves(me(), kNone, zq::US_FREE);
  EXPECT_TRUE(player.isOpen(routes::MJGameScene));

  moves(me(), 1, zq::US_SIT);
  table().bFinish = 0;
  moves(me(), kNone, zq::US_FREE);
  EXPECT_THAT(UIManager->openPaths(), ElementsAre(routes::GameLobbyLayer.path));
  EXPECT_FALSE(AllGameManager->isconnect());
}

// The match leaves its flag and parameters in the session, and a private room joined next must
// start without them.
TEST_F(GameLink, ARoomCreatedAfterAMatchIsNoPartOfIt) {
  join(MJ, RoomType::TimedMatch);
  EXPECT_TRUE(AllGameManager->bConnectMatch);
  switchUI(routes::GameLobbyLayer);
  sitInPrivateRoom(MJ);
  EXPECT_FALSE(AllGameManager->bConnectMatch);
  EXPECT_FALSE(AllGameManager->matchParam2);
  EXPECT_EQ(AllGameManager->GetTableID(), kTable);
}

TEST_F(GameLink, ACancelledRoomLeadsToTheLobbyOnlyBeforeItsFirstHand) {
  for (const std::optional<int> gameStatus : {std::optional(0), std::optional(2), std::optional<int>()}) {
    switchUI(routes::GameLobbyLayer);
    sitInPrivateRoom(MJ);
    table().gameStatus = gameStatus;
    serverSends<pb::CMDGRCancelTable_210_4>();
    // An empty optional compares unequal to 0, so the table is expected to stay for 2 and for an
    // unknown status, and to close for 0.
    EXPECT_EQ(player.isOpen(routes::MJGameScene), gameStatus != 0);
    EXPECT_FALSE(AllGameManager->isconnect());
  }
}

TEST_F(GameLink, AShortBalanceAtTheTableOffersTheRechargeScreen) {
  sitInPrivateRoom(MJ);
  serverSends<pb::CMDBaseOrRecharge_3_105>("wCode: 2");
  player.tap("Button_yes");
  EXPECT_TRUE(player.isOpen(routes::RechargeView));
  // With wCode 2 neither of these requests may go out on either link. The free-table test sends
  // wCode 1, which does lead to {11, 260}.
  EXPECT_EQ(standin.login.count({3, 260}) + standin.game.count({11, 260}), 0);
}

// The friend owns the room, which makes the player a guest. A started hand keeps the table, and so
// does status 9 in mahjong; status 3 keeps it in DDZ but not in MJ. The case that does not stay
// must come last, because the check after the loop starts from the lobby.
TEST_F(GameLink, AGuestWhoLosesTheLinkReturnsToTheTableUnlessItShowsNothing) {
  struct Case {
    GameKindID kind;
    bool bStart;
    int gameStatus;
    bool stays;
  };
  for (const Case& at : {Case{MJ, true, 2, true}, {MJ, false, 9, true}, {DDZ, false, 3, true}, {MJ, false, 3, false}}) {
    switchUI(routes::GameLobbyLayer);
    AllGameManager->disconnect();
    sitInPrivateRoom(at.kind);
    table().roomInfo = PersonalTableInfo{.dwTableOwnerUserID = kFriend};
    table().bStart = at.bStart;
    table().gameStatus = at.gameStatus;
    const int snapshots = standin.game.count<pb::CMDGFGameOption_100_1>();
    loseLinkAndReturn();

    EXPECT_EQ(standin.game.count<pb::CMDGFGameOption_100_1>(), snapshots + 1);
    // An assertion and not an expectation, since tableCalls needs the table that is checked here.
    ASSERT_EQ(static_cast<bool>(AllGameManager->gameControl), at.stays) << toInt(at.kind) << " " << at.gameStatus;
    if (at.stays) {
      EXPECT_THAT(tableCalls(), ElementsAre("clearView"));
    }
  }
  // The client now stands in the lobby, and fifteen seconds there must bring no further logon to
  // the game server.
  const int logons = standin.game.count<pb::CmdGrLogonMobile_1_2>();
  player.wait(15);
  EXPECT_EQ(standin.game.count<pb::CmdGrLogonMobile_1_2>(), logons) << "the lobby was pulled back to the table";
}

// A join from the lobby whose game logon is never answered waits under the busy indicator, which ends in the way back
// to the login. A return to the table waits likewise (the last ending below).
TEST_F(GameLink, AGameLogonThatIsNeverAnsweredEndsInTheWayBackToTheLogin) {
  // The logon is still counted when withheld, which is what join waits for.
  standin.game.withhold<pb::CmdGrLogonMobile_1_2>();
  join(MJ, RoomType::Private);
  EXPECT_TRUE(Loading::isShowing());
  player.waitForText(lobbyText("Tips_network_disconnect"), 11);
  player.tap("Button_yes");
  EXPECT_THAT(UIManager->openPaths(), ElementsAre(routes::LoginLayer.path));
}

// A relogin that is refused, one that cannot reach the login server, one that finds no seat kept and one whose return
// to the table is never answered all end away from the table, and the next room is a new one.
TEST_F(GameLink, AReloginThatEndsAwayFromTheTableLeavesNoRejoinForTheNextRoom) {
  const std::function<void()> endings[] = {
      [&] {
        // Set before the cut, so that the automatic relogin already meets the refusal, and reset
        // before the player logs in by hand.
        standin.area<standin::Logon>().refusal = "登录凭证已失效";
        standin.game.cut();
        player.waitForText("登录凭证已失效", 12);
        player.tap("Button_yes");
        standin.area<standin::Logon>().refusal.reset();
        player.logIn(Player::Popups::Keep);
      },
      [&] {
        standin.login.takeDown();
        standin.game.cut();
        player.waitForText(lobbyText("Tips_network_disconnect"), 20);
        player.tap("Button_yes");
        standin.login.restore();
        player.logIn(Player::Popups::Keep);
      },
      [&] {
        standin.game.cut();
        player.waitUntil([] { return getUI(routes::GameLobbyLayer) != nullptr; }, 12);
      },
      // Last, since the game server answers no logon from then on.
      [&] {
        standin.game.withhold<pb::CmdGrLogonMobile_1_2>();
        loseLinkAndReturn();
        EXPECT_TRUE(Loading::isShowing());
        player.waitForText(lobbyText("Tips_network_disconnect"), 11);
        player.tap("Button_yes");
        EXPECT_THAT(UIManager->openPaths(), ElementsAre(routes::LoginLayer.path));
        standin.player().lockServerId = 0;  // the room has let him go meanwhile
        player.logIn(Player::Popups::Keep);
      },
  };
  // Every ending starts from a seated player. The next room must then open as a new one, so its
  // success message may lead neither to a request for a snapshot nor to the log line of a rejoin.
  for (const auto& ending : endings) {
    switchUI(routes::GameLobbyLayer);
    sitInPrivateRoom(MJ);
    ending();
    int rejoins = 0;
    // Listens from after the ending, so that what is logged on the way there does not count. The
    // text has to match the client's log line word for word.
    const LogListener rejoinsLogged{[&](LogLevel, std::string_view line) {
      rejoins += line.find("back at the table after a lost link") != std::string_view::npos;
    }};
    const int snapshots = standin.game.count<pb::CMDGFGameOption_100_1>();
    join(MJ, RoomType::Private);
    // Sent by the test itself, so this works even after the last ending, when the logon is no
    // longer answered.
    serverSends<pb::CMDGRCreateSuccess_210_2>();
    EXPECT_EQ(standin.game.count<pb::CMDGFGameOption_100_1>(), snapshots);
    EXPECT_EQ(rejoins, 0);
  }
}

// The success message opens a scene for dwGameID, here mahjong on top of the fishing table. The
// return must go by the room that was joined, close the mahjong scene and leave gameControl with
// the fishing table.
TEST_F(GameLink, ARejoinShowsTheTableOfItsOwnGame) {
  join(FISH, RoomType::Gold);
  moves(me(), 1, zq::US_PLAYING);
  GlobalUserItem->dwGameID = MJ;
  serverSends<pb::CMDGRCreateSuccess_210_2>();  // a room that nobody asked for
  ASSERT_THAT(UIManager->openPaths(), ElementsAre(routes::Fish2dGameScene.path, routes::MJGameScene.path));

  loseLinkAndReturn();
  EXPECT_THAT(UIManager->openPaths(), ElementsAre(routes::Fish2dGameScene.path));
  EXPECT_EQ(AllGameManager->gameControl->sceneNode().name(), routes::Fish2dGameScene.path);
}

// Here no link is lost. The second success message asks for the fishing scene that already lies
// below, so the scene above has to go and control has to return to the lower one.
TEST_F(GameLink, TheTableOfItsOwnGameIsNotLeftUnderAnotherOne) {
  join(FISH, RoomType::Gold);
  moves(me(), 1, zq::US_PLAYING);
  GlobalUserItem->dwGameID = MJ;
  serverSends<pb::CMDGRCreateSuccess_210_2>();
  GlobalUserItem->dwGameID = FISH;
  serverSends<pb::CMDGRCreateSuccess_210_2>();
  EXPECT_THAT(UIManager->openPaths(), ElementsAre(routes::Fish2dGameScene.path));
  EXPECT_EQ(AllGameManager->gameControl->sceneNode().name(), routes::Fish2dGameScene.path);
}

TEST_F(GameLink, AFreeTableIsPlayedAndLeftAndDoesNotSpoilTheFishingRoom) {
  join(DDZ, RoomType::Free);
  serverSends<Status>("status: 2");
  EXPECT_THAT(tableCalls(), ElementsAre("showMingStartNode", "clearView", "hideOtherPlayer", "showPickUpPanel"));
  moves(me(), 2, zq::US_PLAYING);
  enters(kFriend, 0);
  // The head was sent with lScore 1 and lGrade 2, so at a free table the score shown is the grade.
  EXPECT_EQ(AllGameManager->GetUserItem(kFriend)->lScore, 2);
  moves(me(), kNone, zq::US_FREE);
  // The chair outlasts standing up at a free table, where the finished hand is still on screen.
  EXPECT_EQ(AllGameManager->GetMeChairID(), 2);

  serverSends<pb::CMDBaseOrRecharge_3_105>("wCode: 1");
  serverSends<pb::CMDGRRequestFailure_3_103>("lErrorCode: 201");
  // One request for each of the two messages above.
  EXPECT_EQ(standin.game.count({11, 260}), 2);

  // The screen changes with the status that follows, which finds leaveGame set and leads to the
  // free tables.
  table().leaveGame = true;
  serverSends<Status>("status: 0");
  EXPECT_THAT(UIManager->openPaths(), ElementsAre(routes::FreeTableLayer.path));

  join(FISH, RoomType::Gold);
  // The chair request belongs to the gold room alone; the free table before it must not have sent
  // one.
  EXPECT_EQ(standin.game.count<pb::SubGrUserChairReq_3_10>(), 1);
  moves(me(), 1, zq::US_PLAYING);
  ASSERT_TRUE(player.isOpen(routes::Fish2dGameScene));
  enters(kStranger, 3);
  moves(kStranger, 3, zq::US_PLAYING);
  EXPECT_THAT(tableCalls(), ElementsAre("status 3 72", "enter 3 72", "status 3 72"));
}

// Follows one match from the waiting view with its count "7/24" to the table and then through the
// panels of the end view. Status here is the 10_11 message, while the 10_10 message with the same
// field is the one that opens the table.
TEST_F(GameLink, AnEliminationMatchIsWaitedForSurvivedAndLost) {
  join(DDZ, RoomType::EliminationMatch);
  serverSends<pb::MatchType_10_23>("wType: 1");
  serverSends<Status>("status: 2");
  serverSends<pb::CMDGRMatchNum_10_4>("dwWaitting: 7 dwTotal: 24");
  serverSends<pb::MatchEliminateCount_10_25>("wTaoTaiInfo: [24, 12, 3]");
  EXPECT_THAT(callsOf(routes::MatchWaitView), ElementsAre("7/24", "updateListView"));

  serverSends<pb::cbUserMatchStatus_10_10>("status: 2");
  EXPECT_THAT(UIManager->openPaths(), ElementsAre(routes::DDZGameScene.path));
  serverSends<pb::CMDGRMatchMessage_10_17>("wType: 1");
  serverSends<pb::CMDGRMatchTimeRank_10_19>("wCurRank: 3");
  serverSends<pb::MatchEliminate_10_24>("bResultCode: false");
  EXPECT_THAT(callsOf(routes::MatchEliminateEndView), ElementsAre("panel 0", "panel 4", "panel 1"));

  AllGameManager->switchToTableScene();
  // With the end two seconds back, panel 2 must still be away after 1.5 seconds and be there after
  // 3.2.
  AllGameManager->endTime = Link::getCurTimestamp() - 2;
  serverSends<pb::MatchEliminate_10_24>("bResultCode: true");
  player.wait(1.5);
  EXPECT_FALSE(player.isOpen(routes::MatchEliminateEndView));
  player.wait(1.7);
  EXPECT_THAT(callsOf(routes::MatchEliminateEndView), ElementsAre("panel 2"));
}

TEST_F(GameLink, AnotherKindOfTableIsNotCoveredByTheWaitOrAnEliminationPanel) {
  join(FISH, RoomType::Gold);
  moves(me(), 1, zq::US_PLAYING);
  serverSends<pb::MatchType_10_23>("wType: 1");
  serverSends<Status>("status: 2");
  serverSends<pb::CMDGRMatchMessage_10_17>("wType: 1");
  serverSends<pb::MatchEliminate_10_24>("bResultCode: false");
  // Longer than the delay with which an elimination panel can appear, so that a late one would be
  // noticed too.
  player.wait(6);
  EXPECT_THAT(UIManager->openPaths(), ElementsAre(routes::Fish2dGameScene.path));
}

// Status 2 stands for a sign-up that the server knows. When status 0 comes after the return, the
// client has to sit down again, with no table named because the match assigns it.
TEST_F(GameLink, ASignUpLostWithTheLinkIsMadeAgain) {
  join(MJ, RoomType::TimedMatch);
  serverSends<Status>("status: 2");
  loseLinkAndReturn();
  serverSends<Status>("status: 0");
  EXPECT_EQ(standin.game.last<pb::CMDGRUserSitDown_3_3>().wtableid(), kNone);

  serverSends<pb::CMDGRMatchCancelResult_10_20>("bResultCode: true szDescribeString: '已退赛'");
  EXPECT_THAT(UIManager->openPaths(), ElementsAre(routes::MatchView.path));
  EXPECT_TRUE(player.sees("已退赛"));
}

// In a match the plain lookup finds an empty chair once a user has left, while the lookup with
// true still finds him. In a private room both find nobody.
TEST_F(GameLink, InAMatchAUserWhoMovesOnLeavesTheNextOccupantSeated) {
  join(MJ, RoomType::TimedMatch);
  enters(kFriend, 2);
  moves(kFriend, kNone, zq::US_FREE);
  EXPECT_FALSE(AllGameManager->getTableUserItem(kTable, 2));
  EXPECT_EQ(AllGameManager->getTableUserItem(kTable, 2, true)->wChairID, 2);
  EXPECT_EQ(AllGameManager->GetUserItem(kFriend)->szThirdPartyUrl, "");

  enters(kStranger, 2);
  // The friend's record still names chair 2 at this point. Clearing that chair for his move must
  // not remove the stranger who has taken it.
  moves(kFriend, 3, zq::US_SIT);
  ASSERT_TRUE(AllGameManager->getTableUserItem(kTable, 2));
  EXPECT_EQ(AllGameManager->getTableUserItem(kTable, 2)->dwUserID, kStranger);
}

TEST_F(GameLink, OffersAtATableComeLateAndWaitTheirTurn) {
  sitInPrivateRoom(MJ);
  serverSends<pb::SUBGRACTIVITYNEW_11_270>(R"(id: 19 Content: '{"showTime": 60}')");
  player.wait(2.5);
  EXPECT_FALSE(player.isOpen(routes::LuckyBackView));
  player.wait(0.6);
  EXPECT_TRUE(player.isOpen(routes::LuckyBackView));
  ASSERT_TRUE(AllGameManager->BackReward);
  // The countdown runs from the arrival of the offer and not from its display: 60 seconds less the
  // 3.1 waited leave about 57.
  EXPECT_NEAR(AllGameManager->BackReward->secondsLeft(Link::getCurTimestamp()), 57, 1);

  // The second offer waits while the first is open, and its view appears after the first has been
  // bought and confirmed.
  serverSends<pb::SUBGRACTIVITYNEW_11_270>("id: 17 Content: '[]'");
  EXPECT_FALSE(player.isOpen(routes::LuckyBoxView));
  loginServerSends<pb::CSActivity_20_202>("activityID: 19");
  player.tap("Button_yes");
  EXPECT_FALSE(AllGameManager->BackReward);
  EXPECT_TRUE(player.isOpen(routes::LuckyBoxView));
}

TEST_F(GameLink, AClosedRoomLeadsBackToTheLoginView) {
  sitInPrivateRoom(MJ);
  serverSends<pb::CMDCMSystemMessage_1000_1>("wType: 263 szString: '房间已关闭'");
  player.tap("Button_yes");
  // Long enough for an automatic relogin, which must not happen after the room was closed by the
  // server.
  player.wait(12);
  EXPECT_THAT(UIManager->openPaths(), ElementsAre(routes::LoginLayer.path));
  EXPECT_FALSE(standin.game.isConnected() || standin.login.isConnected());
}

// Sending an exit with the player's own id asks to dissolve the room, with another id to stand up.
// The four ming kinds leave three messages, and the first argument of sendCallScore chooses
// between calling and the 200_5 message.
TEST_F(GameLink, TableCommandsChooseTheirMessage) {
  sitInPrivateRoom(DDZ);
  const std::size_t before = standin.game.history().size();
  msg::sendExit(me(), 1);
  msg::sendExit(kFriend, 1);
  for (const int kind : {0, 1, 2, 3}) msg::sendMingCard(static_cast<msg::MingType>(kind));
  msg::sendCallScore(0, 0);
  msg::sendCallScore(1, 0);
  msg::sendOutCard({0x13, 0x03, 0x23});
  player.settle();

  std::vector<std::string> sent;
  for (const standin::Incoming& in : standin.game.history() | std::views::drop(before)) {
    // Heartbeats go out on their own time and would make the list depend on it.
    if (!in.is({500, 500})) sent.push_back(in.key());
  }
  EXPECT_THAT(sent, ElementsAre("CMDGRHostDissumeGame_210_11", "CMDGRUserStandUp_3_4", "SUBGRUSERSITDOWNMINGPAI_3_17",
                                "SUBCOPENCARDSEND_200_9", "200/8", "CMDCCallScore_200_1", "SUBCQIANG_200_5",
                                "CMDCOutCard_200_2"));
  EXPECT_EQ(standin.game.last<pb::SUBGRUSERSITDOWNMINGPAI_3_17>().wtableid(), kTable);
  EXPECT_THAT(standin.game.last<pb::CMDCOutCard_200_2>().cbcarddata(), ElementsAre(0x13, 0x03, 0x23));
}

}  // namespace
}  // namespace parlour::test
