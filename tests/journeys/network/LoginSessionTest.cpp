/*
 * Checks what happens to a session after login: heartbeats, lost links, automatic relogins, kicks,
 * changes of user, and the messages the login server pushes into the lobby. The fixture logs in
 * before each test body, so a test begins in the lobby with one logon counted, and a higher count
 * reveals a relogin. Tests then cut, stall or withhold the server's side, let time pass, and
 * compare the logon count with the open views and the client's global state. That state is shared,
 * so values are set just before the event meant to read them.
 */
#include "NetworkJourney.h"
#include "client/app/Common/prop.h"
#include "client/net/Dispatcher.h"
#include "client/net/ReplayCollector.h"
#include "proto/Correspond.pb.h"
#include "proto/GameServerProtobuf.pb.h"
#include "proto/Login.pb.h"
#include "standin/areas/Logon.h"
#include "standin/areas/Providers.h"
#include "standin/games/RoomList.h"

namespace parlour::test {
namespace {

using ChannelLogon = pb::CMDMBLogonQuikData_100_8;

constexpr Command kUnanswered{99, 99};
constexpr standin::Command kLogonComplete{101, 200};
// Content is a string that itself holds JSON. Its serialNum "4" is what the purchase with subId 4
// refers to in ALimitedGiftOpensAndSellsOut.
constexpr const char* kGifts = R"(id: 17 Content: '[{"serialNum": "4", "buyTimes": 1, "isShow": 1}]')";

class LoginLink : public NetworkJourney {
 protected:
  LoginLink() { logIn(); }

  // Counts logons received since the start, including the one made by the constructor, so the
  // first automatic return brings it to 2.
  int logons() { return standin.login.count<ChannelLogon>(); }

  // The count is taken before the cut and compared with later ones, so this works after any number
  // of earlier logons. It rises when the request arrives; the last second leaves time for the
  // logon to finish.
  void loseLinkAndReturn() {
    const int before = logons();
    standin.login.cut();
    player.waitUntil([&] { return logons() > before; }, 10);
    player.wait(1);
  }
};

TEST_F(LoginLink, HeartbeatsKeepItUpAndTheirSilenceLogsInAgain) {
  player.wait(20);
  EXPECT_EQ(logons(), 1);
  EXPECT_GE(standin.login.count({500, 500}), 8);

  // The chosen game must survive the relogin, which has to take place without opening or closing a
  // view.
  GlobalUserItem->dwGameID = GameKindID::DDZ;
  loseLinkAndReturn();
  EXPECT_FALSE(Loading::isShowing());
  EXPECT_EQ(GlobalUserItem->dwGameID, GameKindID::DDZ);
  EXPECT_THAT(UIManager->openPaths(), ElementsAre(routes::GameLobbyLayer.path));
}

TEST_F(LoginLink, ASilentServerHasSixWholeSecondsAfterItsLastEcho) {
  const int beats = standin.login.count({500, 500});
  // Starting right after a beat fixes the phase; from an arbitrary moment, the number of beats in
  // the next 8.5 seconds could vary. The expected beats + 3 is this beat and two sent after it.
  // The relogin has to fall between 8.5 and 9.5 seconds.
  player.waitUntil([&] { return standin.login.count({500, 500}) > beats; });
  standin.login.withhold({500, 500});
  player.wait(8.5);
  EXPECT_EQ(standin.login.count({500, 500}), beats + 3);
  EXPECT_EQ(logons(), 1);
  player.wait(1);
  EXPECT_EQ(logons(), 2);
}

TEST_F(LoginLink, TheWatchdogCountsFromTheOldestRequestAndIgnoresHeartbeats) {
  standin.login.withhold({99, 99});
  LoginNetManager->send(kUnanswered);
  // When the relogin is checked, 2.9 + 1.4 = 4.3 seconds have passed since the first request but
  // only 1.4 since the second. A watchdog restarted by the newer request would not have acted yet.
  player.wait(2.9);
  LoginNetManager->send(kUnanswered);
  EXPECT_EQ(logons(), 1);
  player.wait(1.4);
  EXPECT_EQ(logons(), 2);
}

TEST_F(LoginLink, AServerThatStaysAwayEndsInTheDisconnectBoxAndNoMoreRetries) {
  standin.login.stall();
  player.waitForText(lobbyText("Tips_network_disconnect"), 20);
  // The server is reachable again during the 12 seconds of waiting, so a retry still running would
  // connect and be noticed.
  standin.login.restore();
  player.wait(12);
  EXPECT_FALSE(LoginNetManager->isconnect());
  EXPECT_FALSE(Loading::isShowing());

  player.tap("Button_yes");
  player.logIn(Player::Popups::Keep);
  EXPECT_TRUE(player.isOpen(routes::GameLobbyLayer));
}

TEST_F(LoginLink, AReloginWhoseLinkDropsAfterANoticeButBeforeTheLogonEndsIsTriedAgain) {
  standin.login.withhold<ChannelLogon>();
  standin.login.cut();
  player.waitUntil([&] { return logons() == 2; }, 10);
  // The notice is traffic on the new link but does not end the logon. The client must still regard
  // the relogin as unfinished when the link drops again, and so make a third attempt.
  loginServerSends<pb::SUBGPMESSAGENOTICE_500_501>("szString: '维护中'");
  standin.login.cut();
  player.settle();
  standin.login.release();  // the dropped connection's logon is answered by nobody

  player.waitUntil([&] { return logons() == 3; }, 10);
  // Rising heartbeats show that the third logon has really completed and that the link is being
  // kept up.
  const int heartbeats = standin.login.count({500, 500});
  player.wait(7);
  EXPECT_GT(standin.login.count({500, 500}), heartbeats);
  EXPECT_FALSE(Loading::isShowing());
  EXPECT_THAT(UIManager->openPaths(), ElementsAre(routes::GameLobbyLayer.path));
}

TEST_F(LoginLink, AKickForgetsTheLoginWithItsToken) {
  standin.area<standin::Logon>().kick(standin.player(), "在别处登录");
  player.waitForText("在别处登录");
  player.tap("Button_yes");
  EXPECT_TRUE(player.isOpen(routes::LoginLayer));
  EXPECT_EQ(lastLogin(), LastLoginData{});
  EXPECT_FALSE(host().secrets.get("last_login_data.sztoken"));
  player.wait(12);
  EXPECT_EQ(logons(), 1);

  // With the stored login gone there is nobody to log in as: even an explicit relogin must not
  // connect or leave the loading view up, although bReconnect is set.
  LoginNetManager->relogin();
  player.wait(5);
  EXPECT_TRUE(LoginNetManager->bReconnect);
  EXPECT_FALSE(Loading::isShowing());
  EXPECT_FALSE(standin.login.isConnected());
}

TEST_F(LoginLink, AfterAChangeOfUserALostLinkReturnsAsTheNewOne) {
  // With new user data beside it, bQuickOut leads to a logon as that user. Set on its own further
  // down, it ends at the login screen with the connection closed.
  LoginNetManager->bQuickOut = true;
  LoginNetManager->bChangeUserData = ChannelUser{"second", "阿二", standin::Providers::channelToken("second")};
  player.waitUntil([&] { return GlobalUserItem->dwUserID != standin.player().id; });
  loseLinkAndReturn();
  EXPECT_EQ(standin.login.last<ChannelLogon>().szuseruin(), "second");

  LoginNetManager->bQuickOut = true;
  player.wait(12);
  EXPECT_TRUE(player.isOpen(routes::LoginLayer));
  EXPECT_FALSE(standin.login.isConnected());
}

TEST_F(LoginLink, ARefusedReloginLeadsBackToTheLoginOnTheSameMachine) {
  // Read before the cut, because last() will afterwards return the newer logons.
  const std::string machine = standin.login.last<ChannelLogon>().szmachineid();
  standin.area<standin::Logon>().refusal = "登录凭证已失效";
  standin.login.cut();
  player.waitForText("登录凭证已失效");
  player.tap("Button_yes");
  EXPECT_TRUE(player.isOpen(routes::LoginLayer));

  standin.area<standin::Logon>().refusal.reset();
  player.logIn(Player::Popups::Keep);
  EXPECT_EQ(standin.login.last<ChannelLogon>().szmachineid(), machine);
  EXPECT_EQ(GlobalUserItem->szMachine, machine);
}

TEST_F(LoginLink, ALockedSeatIsReturnedToOnlyOnAServerOfTheRoomList) {
  GlobalUserItem->dwLockServerID = 9999;
  // Pushing this command repeats the end of a logon without a new connection, which makes the
  // client look at the locked seat again. Server 9999 is not in the room list, so it stays in the
  // lobby.
  standin.login.push(kLogonComplete);
  player.settle();
  EXPECT_THAT(UIManager->openPaths(), ElementsAre(routes::GameLobbyLayer.path));
  EXPECT_EQ(standin.game.count<pb::CmdGrLogonMobile_1_2>(), 0);

  // A match server whose match is missing from the list: its seat is still one in a match.
  const int serverId = standin.area<standin::RoomList>().get(toInt(GameKindID::MJ), standin::RoomType::Free).id;
  std::erase_if(LoginNetManager->_MatchList, [&](const MatchEntry& match) { return match.wServerID == serverId; });
  GlobalUserItem->dwLockServerID = serverId;
  GlobalUserItem->dwLockKindID = GameKindID::MJ;
  standin.login.push(kLogonComplete);
  player.waitUntil([&] { return standin.game.count<pb::CmdGrLogonMobile_1_2>() == 1; });
  EXPECT_TRUE(AllGameManager->bConnectMatch);
  EXPECT_FALSE(AllGameManager->bPickup);
  EXPECT_FALSE(AllGameManager->matchParam2);
  EXPECT_FALSE(GlobalUserItem->isFirstLogon);
}

TEST_F(LoginLink, StoredRecordsThatAreDamagedOrOldAreRead) {
  // Valid JSON can be unusable too: an array, or a loginType of 9, must be read as no login just
  // like truncated text.
  for (const char* damaged : {"", "{", "[]", R"({"loginType": 9})"}) {
    host().store.setString("last_login_data", damaged);
    EXPECT_EQ(lastLogin().loginType, LoginType::None) << damaged;
  }
  // An old record holds its password in the store itself, and it still has to be found there.
  host().store.setString("last_login_data", R"({"loginType": 3, "szAccounts": "138", "szPassword": "old"})");
  EXPECT_EQ(lastLogin().szPassword, "old");
}

TEST_F(LoginLink, ListsAreSortedReplacedAndCutToWhatTheyHold) {
  // The room with wSortID 1 arrives second but has to be found first, so the lookup gives server
  // 10 and not 30.
  loginServerSends<pb::SendRoomList_101_101>(
      "roomList {wSortID: 3 wServerID: 30 wKindID: 201 wServerType: 4}"
      "roomList {wSortID: 1 wServerID: 10 wKindID: 201 wServerType: 4}");
  EXPECT_EQ(LoginNetManager->_RoomList.size(), 2u);
  EXPECT_EQ(LoginNetManager->getRoomByKindID(GameKindID::MJ, 4)->wServerID, 10);

  // wCount claims 9 entries where only two follow, so it must not be trusted as a loop bound. Both
  // have id 4, and the later name wins.
  loginServerSends<pb::SUBGPBACKPROPLISTResp_3_180>(
      "wCount: 9 tagPackPropParameter {wPropID: 4 szName: 'a'} tagPackPropParameter {wPropID: 4 szName: 'b'}");
  EXPECT_EQ(prop->getparam(4)->szName, "b");
  EXPECT_EQ(standin.login.count<pb::SUBGPPACKPROPLOADReq_3_270>(), 2);

  // Here wCount is smaller than the list, so the third entry is cut off and get(4) finds nothing.
  // Of the two entries with id 3, the first counts: get(3) finds it, but without a wPropCount it
  // does not exist as a possession.
  loginServerSends<pb::SUBGPPACKPROPLOADResp_3_270>(
      "wCount: 2 tagPackProp {wPropID: 3} tagPackProp {wPropID: 3 wPropCount: 1} tagPackProp {wPropID: 4 wPropCount: "
      "1}");
  EXPECT_TRUE(prop->get(3));
  EXPECT_FALSE(prop->exists(3));
  EXPECT_FALSE(prop->get(4));
}

TEST_F(LoginLink, AReliefIsOfferedTakenAndPaid) {
  standin.player().gold = 0;
  loginServerSends<pb::BaseEnsureParamter_3_262>("lScoreAmount: 2000 cbTakeTimes: 3 cbCanTakeTimes: 2");
  EXPECT_THAT(callsOf(routes::BankruptcyView), ElementsAre("2000 2/3"));
  // The recorder has no buttons, so the test itself runs the action that the session handed to
  // setOnYes().
  viewOf<RecordingRelief>(routes::BankruptcyView).take();
  player.settle();
  EXPECT_GT(standin.player().gold, 0);
  EXPECT_EQ(GlobalUserItem->lGold, standin.player().gold);
}

TEST_F(LoginLink, ALimitedGiftOpensAndSellsOut) {
  loginServerSends<pb::SUBGRACTIVITYNEW_11_270>("id: 17 Content: '[{'");
  EXPECT_TRUE(player.sees("限购礼包获取数据失败"));

  loginServerSends<pb::SUBGRACTIVITYNEW_11_270>(kGifts);
  player.waitForView(routes::LuckyBoxView, 1);
  loginServerSends<pb::CSActivity_20_202>("activityID: 17 subId: 4");
  // The purchase alone leaves the gift on show; it is marked as sold only once the player confirms
  // the box.
  EXPECT_EQ(LoginNetManager->LimitBuyGift->at(0).isShow, 1);
  player.tap("Button_yes");
  EXPECT_EQ(LoginNetManager->LimitBuyGift->at(0).isShow, 0);
  EXPECT_THAT(callsOf(routes::LuckyBoxView), ElementsAre("refreshData"));
}

TEST_F(LoginLink, AfterAReloginGiftsOpenOnlyWhenAskedFor) {
  loseLinkAndReturn();
  // The false round has to come first, since a box opened by the true round would still be open.
  for (const bool asked : {false, true}) {
    UIManager->sdopen = asked;
    loginServerSends<pb::SUBGRACTIVITYNEW_11_270>(kGifts);
    player.wait(1);
    EXPECT_EQ(static_cast<bool>(getView(routes::LuckyBoxView)), asked);
  }
}

TEST_F(LoginLink, AReplayLeavesTheLobbysMessagesAloneAndEndsWithItsConnection) {
  const std::string announcement = "wRecordCount: 2";
  const Owner listener;
  int heard = 0;
  GDispatcher->subscribe<pb::CMDMBSearchResult_200_207>(&listener, [&] { ++heard; });
  // Adding 1 for one message and 10 for the other lets a single sum tell which were heard. During
  // the replay the sum is 1, as PullActivity is kept from its listener; after the lost link it
  // reaches the listener and makes 11.
  GDispatcher->subscribe<pb::PullActivity_11_271>(&listener, [&] { heard += 10; });

  loginServerSends<pb::CMDGRReplayRecordResp_7_15>(announcement);
  loginServerSends<pb::CMDMBSearchResult_200_207>();
  loginServerSends<pb::PullActivity_11_271>();
  EXPECT_EQ(heard, 1);

  loseLinkAndReturn();
  loginServerSends<pb::PullActivity_11_271>();
  EXPECT_EQ(heard, 11);
}

TEST_F(LoginLink, TheLastMessageOfAReplayChoosesItsScene) {
  AllGameManager->playerInfoList[8] = {"阿八", "3"};
  // The message that completes the announced count of two selects the scene. The first ending
  // selects none, so it must be tried while the lobby is still open.
  const std::pair<std::string, std::string_view> endings[] = {
      {"sOutCard_200_101", routes::GameLobbyLayer.path},
      {"sGameEnd_200_106", routes::MJGameScene.path},
      {"sNMGameEnd_200_105", routes::JXMJGameScene.path},
      {"CMDSGameConclude_200_105", routes::DDZGameScene.path},
  };
  for (const auto& [ending, screen] : endings) {
    ReplayCollector collector;
    // Chair by chair: user 0 is dropped, user 8 gets the name stored above, and user 9, who is not
    // in playerInfoList, gets an empty one. Three chairs in thus give two out.
    collector.start(message<pb::CMDGRReplayRecordResp_7_15>(
        "wRecordCount: 2 sChairList {dwUserId: 0} sChairList {wChairId: 1 dwUserId: 8} sChairList {dwUserId: 9}"));
    EXPECT_TRUE(collector.take({"first", nullptr}));
    EXPECT_TRUE(collector.take({ending, nullptr}));
    EXPECT_FALSE(collector.take({"later", nullptr}));
    EXPECT_THAT(UIManager->openPaths(), ElementsAre(screen));
  }
  // The collector is already destroyed here; the recorder's shared pointer keeps the replay alive.
  const ReplayData& replay = *viewOf<RecordingTable>(routes::DDZGameScene).replay;
  EXPECT_EQ(replay.pData.size(), 2u);
  EXPECT_THAT(replay.sChairList, ElementsAre(testing::Field(&ReplayChair::szNickName, "阿八"),
                                             testing::Field(&ReplayChair::szNickName, "")));
}

TEST_F(LoginLink, UnreadableFramesAreSkipped) {
  // Three kinds of bad frame: an unknown name, a name with a line break and a byte that is not
  // UTF-8, and a known name with an unreadable body. In the log the break and the byte each become
  // a question mark. The notice sent afterwards shows that the link survives them.
  standin.login.push(host::wire::Frame{1, 1, "NoSuchMessage_1_1", ""});
  standin.login.push(host::wire::Frame{1, 1, "无此消息\n\xff_1_1", ""});
  standin.login.push(host::wire::Frame{101, 101, "SendRoomList_101_101", "\xff\xff"});
  loginServerSends<pb::SUBGPMESSAGENOTICE_500_501>("szString: '还在'");
  EXPECT_TRUE(player.sees("还在"));
  EXPECT_FALSE(LoginNetManager->_RoomList.empty());
  EXPECT_TRUE(logged("skipping the unknown message \"无此消息??_1_1\" (1/1)"));
}

}  // namespace
}  // namespace parlour::test
