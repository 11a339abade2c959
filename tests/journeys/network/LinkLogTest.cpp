#include <fmt/core.h>

#include "NetworkJourney.h"
#include "client/app/Lobby/LobbyService.h"
#include "client/routes/Mahjong.h"
#include "proto/Login.pb.h"
#include "proto/PersonalTable.pb.h"
#include "standin/areas/Logon.h"
#include "standin/areas/Providers.h"
#include "standin/core/HttpApi.h"
#include "standin/games/PrivateRooms.h"
#include "standin/games/RoomList.h"
#include "support/Angler.h"
#include "support/MahjongPlayer.h"

namespace parlour::test {
namespace {

constexpr Command kUnanswered{99, 99};
constexpr standin::Command kIgnored{99, 99};
constexpr standin::Command kLogonComplete{101, 200};

// Someone who points the client at his own servers follows what the links do from the log alone.
class LinkLog : public Journey {
 protected:
  // Streams the line on failure, because the bare check would only report that a boolean was
  // false.
  void expectLogged(const std::string& line) { EXPECT_TRUE(logged(line)) << line; }

  // A line that is already in the log satisfies the wait at once, so a repeated event needs a text
  // that has not occurred before, or a counter.
  void awaitLogged(const std::string& line, double seconds = 15) {
    player.waitUntil([&] { return logged(line); }, seconds);
  }

  std::uint32_t me() { return standin.player().id; }
};

TEST_F(LinkLog, FollowsTheLogonsAndATableThroughALostGameLink) {
  MahjongPlayer mahjong{*this};
  mahjong.dealer.secondsToThink = 1000;  // the bots wait, so that the hand outlasts the lost link
  const standin::Room& room = standin.area<standin::RoomList>().get(201, standin::RoomType::Free, 1);
  mahjong.enter(room);
  awaitLogged("game server: seated at table");

  const std::string login = fmt::format("login server at 127.0.0.1:{}", standin.loginPort);
  const std::string channelUser = standin.login.last<pb::CMDMBLogonQuikData_100_8>().szuseruin();
  const std::string game = fmt::format("game server at 127.0.0.1:{}", room.port);
  // These lines precede or include the seating that was awaited above, so they can be checked
  // without waiting.
  for (const std::string& line : {
           login + ": connecting",
           login + ": connected",
           fmt::format("login server: the channel-SDK logon (100/8) of {} sent", channelUser),
           fmt::format("login server: the logon of user {} has finished", me()),
           game + ": connecting",
           game + ": connected",
           fmt::format("game server: the logon (1/2) of user {} to kind 201 sent", me()),
           std::string("game server: the logon has finished"),
           fmt::format("game server: seated at table {}, chair {}", mahjong.table().id(), mahjong.chair()),
       }) {
    expectLogged(line);
  }

  // Silences the link without closing it, so the client has to notice the loss by its unanswered
  // heartbeat.
  standin.game.stall();
  awaitLogged("game server: no answer to the heartbeat for");
  standin.game.restore();
  awaitLogged("game server: back at the table after a lost link");
  for (const std::string& line : {
           login + ": closed by the client",
           std::string("login server: logging in again"),
           fmt::format("login server: the relogin of user {} has finished", me()),
           fmt::format("login server: user {} is still seated on game server {} at 127.0.0.1:{}", me(), room.id,
                       room.port),
       }) {
    expectLogged(line);
  }

  // A server that has forgotten the seat sends the player to the lobby.
  standin.player().lockServerId = 0;
  // The seat was cleared first, since the new login reads it. The game server stays silent until
  // the lobby has been chosen, so the decision rests on the login server's word alone.
  standin.game.stall();
  awaitLogged(fmt::format("login server: no seat is kept for user {}, so the table is given up for the lobby", me()),
              20);
  standin.game.restore();
}

TEST_F(LinkLog, NamesTheAddressOfALockedSeatReadably) {
  player.logIn();
  // A reference into the client's own room list, so the altered address is the one it looks up
  // through the locked server id.
  RoomEntry& room = LoginNetManager->_RoomList.front();
  room.szServerAddr = "127.0.0.1\n00:00:00.000 info forged";
  GlobalUserItem->dwLockServerID = room.wServerID;
  GlobalUserItem->dwLockKindID = room.wKindID;
  // Pushed without a fresh login, this makes the client act on the seat fields set above. The line
  // break in the address must show as a question mark.
  standin.login.push(kLogonComplete);
  awaitLogged(
      fmt::format("login server: user {} is still seated on game server {} at 127.0.0.1?00:00:00.000 info "
                  "forged:{}",
                  me(), room.wServerID, room.wServerPort));
}

TEST_F(LinkLog, SaysWhatWentUnansweredAndHowEachRetryEnded) {
  player.logIn();
  // Closes the link from the server's side, which the log must tell apart from a closing by the
  // client.
  standin.login.cut();
  awaitLogged(fmt::format("login server: the relogin of user {} has finished", me()));
  expectLogged(fmt::format("login server at 127.0.0.1:{}: closed by the peer", standin.loginPort));
  const int serverId = standin.area<standin::RoomList>().get(201, standin::RoomType::Free, 1).id;
  const RoomEntry& room = *LoginNetManager->getRoomByServerID(serverId);
  // Spoils the pass that the game server checks, so that the join is refused and the server's
  // reason lands in the log.
  GlobalUserItem->szDynamicPass = "stale";
  AllGameManager->joinRoom(room.szServerAddr, room.wServerPort, GameSession::logonTo(GameKindID::MJ));
  awaitLogged("game server: the logon was refused: 登录信息已失效，请重新登录");

  standin.http.fail("message/show", 502);
  GLobbyService->reqMessageShow();
  player.settle();
  expectLogged("message/show: status 502");

  // Only the answer to 99/99 is held back; the link still works. After 4 silent seconds the client
  // logs in again, and that attempt can therefore receive the refusal set on the next line.
  standin.login.withhold(kIgnored);
  standin.area<standin::Logon>().refusal = "登录凭证已失效";
  LoginNetManager->send(kUnanswered);
  awaitLogged("login server: the relogin was refused: 登录凭证已失效", 10);
  expectLogged("login server: nothing has arrived for 4 seconds since 99/99 was sent");
  player.tap("Button_yes");

  standin.area<standin::Logon>().refusal.reset();
  player.logIn(Player::Popups::Keep);
  // Now nothing at all is answered, not even a relogin, so the busy indicator runs into its
  // 10-second limit. The wait of 20 leaves room for that.
  standin.login.stall();
  LoginNetManager->send(kUnanswered);
  awaitLogged("the busy indicator has given up after 10 seconds, and the links are closed", 20);
}

TEST_F(LinkLog, TellsOfEachRoomThatIsSoughtOrMadeAndOfEachSnapshot) {
  player.logIn();
  // Enters the number one key at a time; no confirming tap follows the last digit.
  const auto seek = [&](const std::string& number) {
    player.tap("Button_Join");
    for (const char digit : number) player.tap(std::string("app.Lobby.JoinRoomView/") + digit);
  };
  seek("124567");
  awaitLogged("login server: room 124567 is on game server 0, which is not in the room list (200/207)");
  expectLogged("login server: looking up room 124567 (200/206)");
  player.tap("Button_yes");

  // With no room cards the creation must fail, which is what brings out the refusal line.
  standin.player().roomCards = 0;
  pb::CreateTable_210_1 request;
  request.set_dwdrawcountlimit(4);
  request.set_cbgamerule("1,0,2,16,4");
  request.set_szpassword("135790");
  GlobalUserItem->dwGameID = GameKindID::MJ;
  const int port = standin.area<standin::RoomList>().get(201, standin::RoomType::Private).port;
  AllGameManager->createRoom("127.0.0.1", port, GameSession::logonTo(GameKindID::MJ), share(request));
  awaitLogged("game server: the room's creation was refused (210/3): 房卡不足，无法创建房间");
  expectLogged("game server: the creation of a room (210/1) with the rules \"1,0,2,16,4\" for 4 hands sent");
  // The password travelled in the same request as the rules, which are logged; it must not appear
  // beside them.
  EXPECT_FALSE(logged("135790"));

  standin.player().roomCards = 10;
  MahjongPlayer mahjong{*this};
  mahjong.createRoomFromTheLobby(201, {.hands = 4});
  const std::string number = standin.area<standin::PrivateRooms>().numberOf(standin.player());
  expectLogged("game server: the room has been created (210/2)");
  expectLogged(fmt::format("game server: room {} of user {}, 0 of 4 hands played (210/9)", number, me()));
  expectLogged("game server: the snapshot (gameStatus_100_101) of a Sichuan table, before the first hand, for chair 0");

  mahjong.scene().sendExitMsg();
  player.waitForView(routes::GameLobbyLayer);
  seek("100202");
  // The creator's own room gave chair 0 above. Chair 1 makes this line distinct, so the wait
  // cannot be met by the earlier snapshot.
  awaitLogged("game server: the snapshot (gameStatus_100_101) of a Sichuan table, before the first hand, for chair 1");
  const int table = mahjong.table().id();
  const int server = standin.area<standin::RoomList>().get(202, standin::RoomType::Private).id;
  expectLogged(fmt::format("login server: room 100202 is table {} of game server {} (200/207)", table, server));
  expectLogged(fmt::format("game server: the sit-down (3/3) at table {} sent", table));

  // A server's text cannot end its line and forge the next one.
  const std::string forged = "\n00:00:00.000 info game server: the room has been created (210/2)";
  pb::CMDGRCreateFailure_210_3 refusal;
  refusal.set_szdescribestring("房卡不足" + forged);
  standin.game.push(refusal);
  pb::CMDGRPersonalTableTip_210_9 tip;
  // Carriage return and line feed are replaced one by one, hence two question marks after the 1,
  // while the refusal above has a single one.
  tip.set_szserverid("1\r" + forged);
  standin.game.push(tip);
  // The tip was pushed last, so once it shows, the refusal pushed before it has been handled too.
  awaitLogged("room 1??00:00:00.000 info");
  expectLogged("the room's creation was refused (210/3): 房卡不足?00:00:00.000 info game server: the room has been");

  mahjong.scene().sendExitMsg();
  awaitLogged("game server: the stand-up (3/4) from chair 1 sent");
}

TEST_F(LinkLog, TellsOfEachSitDownAtAFreeTable) {
  int sitDowns = 0;
  // Counts exact lines, because logged() cannot tell a second sit-down from the first. Declared
  // after sitDowns, the listener is destroyed before the counter it refers to.
  const LogListener countSitDowns([&](LogLevel, std::string_view line) {
    if (line == "game server: the sit-down (3/3) at any table sent") ++sitDowns;
  });
  MahjongPlayer mahjong{*this};
  mahjong.enter(standin.area<standin::RoomList>().get(201, standin::RoomType::Free, 1));
  player.waitUntil([&] { return sitDowns == 1; });
  mahjong.playHand();
  player.waitForView(routes::MJGameEndNode);
  player.tap("app.Game.mj.MJGameEndNode/Button_RePick");
  // An equality, so a sit-down sent twice for one tap could be overshot and would then fail the
  // wait.
  player.waitUntil([&] { return sitDowns == 2; });
}

TEST_F(LinkLog, TellsOfASitDownWithOpenCards) {
  MahjongPlayer table{*this};
  table.enter(standin.area<standin::RoomList>().get(200, standin::RoomType::Free, 1));
  // Sitting down this way uses 3/17 in place of the plain 3/3.
  player.tap("Node_ming_start/btn_1");
  awaitLogged("game server: the sit-down with open cards (3/17) at any table sent");
}

TEST_F(LinkLog, TellsOfTheRequestToLeaveAFishingTable) {
  Angler angler{*this};
  angler.calmTheSea();
  angler.sitDown();
  player.tap("Button_Open");
  // Gives the panel behind Button_Open a moment before its exit button is tapped.
  player.wait(0.3);
  player.tap("Button_Exit");
  player.waitForView(routes::GameLobbyLayer);
  expectLogged("game server: the request to leave the table (200/143) sent");
}

TEST_F(LinkLog, HoldsNoSecretOfALogonARelogonAPaymentOrABinding) {
  std::vector<std::string> secrets{standin::HttpApi::kSigningKey, standin::Providers::kWechatSecret};
  // Takes the signature of the latest request to each path, so it has to run after those requests
  // and before later ones replace them.
  const auto keepSignatures = [&](std::initializer_list<const char*> paths) {
    for (const char* path : paths) secrets.push_back(standin.http.last(path).text("sign"));
  };

  player.logIn();
  standin.login.cut();
  // The second 100/8 proves that the relogin went out, so the token kept below comes from it.
  player.waitUntil([&] { return standin.login.count<pb::CMDMBLogonQuikData_100_8>() == 2; }, 10);
  player.tap("Panel_Gold");
  player.tapText("y12");
  player.waitForText("购买成功");
  player.tap("Button_yes");
  secrets.push_back(standin.login.last<pb::CMDMBLogonQuikData_100_8>().sztoken());
  secrets.push_back(GlobalUserItem->szDynamicPass);
  keepSignatures({"message/logined-write-message", "recharge/gear", "recharge/pre-pay"});

  // Only the WeChat build binds a phone.
  set("bQuick", "false");
  set("WECHAT_KEY", "k3y0fTheExchang!");
  secrets.push_back("k3y0fTheExchang!");
  // The build settings are read at startup. The dynamic pass is collected again after this login,
  // as it may differ from the one kept before.
  restart();
  player.logIn();
  player.tap("Panel_Player");
  player.tap("Button_binding");
  player.type("EditBox_phone", "13812345678");
  player.tap("Button_verify_code");
  player.waitForText("验证码已发送");
  closeUI(routes::TipsView);
  player.type("EditBox_code", standin::Providers::kVerificationCode);
  player.tap("Button_bind");
  player.waitForView(routes::ObtainRewardsView);
  secrets.push_back(standin.http.last("sns/oauth2/access_token").text("code"));
  secrets.push_back(standin.http.last("sns/userinfo").text("access_token"));
  secrets.push_back(GlobalUserItem->szDynamicPass);
  keepSignatures({"member/send-verification-code", "member/verify-code", "member/get-member-reward-for-bind-mobile"});

  for (const std::string& secret : secrets) {
    // An empty entry would mean that a value was never captured, and the search after it would
    // prove nothing.
    ASSERT_FALSE(secret.empty());
    EXPECT_FALSE(logged(secret)) << secret;
  }
  // Compared as a whole word, so the same digits inside a longer number do not count as a leak.
  EXPECT_FALSE(loggedWord(standin::Providers::kVerificationCode));
}

}  // namespace
}  // namespace parlour::test
