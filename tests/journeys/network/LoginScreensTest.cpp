/*
 * Drives the login screens as a player would and checks three sides of each attempt: what the
 * screen shows, what the fake servers in standin received, and what the client stored or logged. A
 * test first fixes its settings and starts the client, then taps and types through player, while
 * standin is told to refuse, withhold or drop answers. Order matters throughout: a server's
 * behaviour has to be changed before the tap that sends the request, and undone before the retry
 * that should succeed.
 */
#include "NetworkJourney.h"
#include "client/Utils.h"
#include "client/config.h"
#include "client/net/HttpManager.h"
#include "engine/widgets/Label.h"
#include "host/Files.h"
#include "host/Settings.h"
#include "proto/Correspond.pb.h"
#include "proto/Login.pb.h"
#include "standin/areas/Logon.h"
#include "standin/areas/Providers.h"

namespace parlour::test {
namespace {

constexpr const char* kPhone = "13812345678";
constexpr const char* kCodePath = "member/send-verification-code";

class LoginScreens : public NetworkJourney {
 protected:
  // The settings go in first because start() launches the client, which should already find them.
  void startWith(const std::map<std::string, std::string>& settings) {
    for (const auto& [name, value] : settings) set(name, value);
    start();
  }

  // A missing text is recorded as a failure without ending the test, so the box is still closed
  // and later steps can run.
  void dismiss(const std::string& text) {
    EXPECT_TRUE(player.sees(text));
    player.tap("Button_yes");
  }

  // Leaves the phone form open with kPhone in it. logInByPhone() types only the code, so it relies
  // on this having run.
  void askForCode() {
    player.tap("Button_mobile_login");
    player.wait(0.6);
    player.type("EditBox_phone", kPhone);
    player.tap("Button_verify_code");
  }

  void logInByPhone(const std::string& code) {
    player.type("EditBox_code", code);
    player.tap("Button_login");
  }

  // An empty secret is rejected first, because find("") matches at position 0 of any file and
  // would report a leak everywhere. ASSERT leaves only this helper, so the calling test goes on
  // afterwards.
  void expectKeptSecret(const std::string& secret) {
    ASSERT_FALSE(secret.empty());
    EXPECT_FALSE(logged(secret));
    // The search covers the whole data directory, so a secret is also found in files the test
    // knows nothing about. The failing file is named in the message.
    for (const auto& file : std::filesystem::recursive_directory_iterator(dataDir())) {
      if (!file.is_regular_file()) continue;
      EXPECT_EQ(host::readFile(file).value().find(secret), std::string::npos) << file;
    }
  }
};

// Rows that differ in one setting show what that setting decides. The first and last differ only
// in audit, which turns the quick button into the guest button although bQuick stays "true"; the
// third and fourth differ only in channel, where 2,205,0 leaves the guest button alone.
TEST_F(LoginScreens, EachBuildOffersItsOwnButtons) {
  struct Build {
    std::string bQuick, isRelease, audit, channel;
    std::vector<std::string> buttons;
  };
  for (const Build& build : std::vector<Build>{
           {"true", "1", "false", "7,701,0", {"quick"}},
           {"false", "1", "false", "7,701,0", {"mobile", "wechat"}},
           {"false", "0", "false", "7,701,0", {"guest", "mobile", "wechat"}},
           {"false", "0", "false", "2,205,0", {"guest"}},
           {"true", "1", "true", "7,701,0", {"guest"}},
       }) {
    // Each row needs a fresh client, since the settings are applied before a start.
    quit();
    startWith({{"bQuick", build.bQuick},
               {"isRelease", build.isRelease},
               {"G_IOSAudit", build.audit},
               {"CHANNEL", build.channel}});
    std::vector<std::string> shown;
    // The kinds are tried in the order used by the rows' button lists, because the two vectors are
    // compared element by element. Naming the type std::string turns the literals into strings,
    // which the concatenation below needs.
    for (const std::string kind : {"guest", "mobile", "wechat", "quick"}) {
      if (player.seesNode("Button_" + kind + "_login")) shown.push_back(kind);
    }
    EXPECT_EQ(shown, build.buttons);
  }
}

TEST_F(LoginScreens, TheChannelButtonNeedsNoAgreementAndTheFirstPopupsFollowEachOther) {
  start();
  // One tap withdraws the agreement: the same tap gets a guest refused in AGuestMustAgreeFirst.
  player.tap("CheckBox_UserAgreement");
  player.tap("Button_quick_login");
  player.waitForView(routes::GameLobbyLayer);
  EXPECT_EQ(GlobalUserItem->dwUserID, standin.player().id);
  EXPECT_EQ(standin.http.last("message/logined-write-message").text("kind_id"), "0");
  EXPECT_FALSE(player.isOpen(routes::SigninView));

  player.wait(0.6);
  std::vector<std::string> popups;
  // Two open paths mean the lobby with one popup over it. Closing that popup has to bring up the
  // next one at once, as the loop does not wait; it ends when the lobby stands alone.
  while (UIManager->openPaths().size() == 2) {
    popups.push_back(UIManager->openPaths().back());
    UIManager->closeUI(popups.back());
  }
  // Other popups may turn up in between, so only the presence of these two is required, not their
  // order.
  EXPECT_THAT(popups, testing::IsSupersetOf({routes::SigninView.path, routes::ActivityView.path}));

  EXPECT_EQ(lastLogin().sztoken, standin.login.last<pb::CMDMBLogonQuikData_100_8>().sztoken());
  expectKeptSecret(lastLogin().sztoken);
  EXPECT_FALSE(logged(Utils::getUnionId()));
}

TEST_F(LoginScreens, WithoutADevelopmentServiceTheChannelButtonSaysWhyAndHowToStartWithOne) {
  startWith({{"DEV_SERVICE", ""}});
  player.tap("Button_quick_login");
  dismiss(lobbyText("Tips_login_no_dev_service"));
  EXPECT_TRUE(logged("no development service is set"));
  EXPECT_FALSE(Loading::isShowing());
}

// The loading view has to give way to the disconnect box within 11 seconds, and confirming it must
// leave a login screen from which the same button works again.
TEST_F(LoginScreens, ASilentDevelopmentServiceEndsAsASilentLoginServerDoes) {
  start();
  standin.http.withhold("dev/login");
  player.tap("Button_quick_login");
  EXPECT_TRUE(Loading::isShowing());
  player.waitForText(lobbyText("Tips_network_disconnect"), 11);
  player.tap("Button_yes");
  EXPECT_THAT(UIManager->openPaths(), ElementsAre(routes::LoginLayer.path));

  standin.http.restore("dev/login");
  player.tap("Button_quick_login");
  player.waitForView(routes::GameLobbyLayer);
}

TEST_F(LoginScreens, AReviewerOfTheStoreIsGreetedByNoPopups) {
  startWith({{"G_IOSAudit", "true"}});
  player.tap("Button_guest_login");
  player.waitForView(routes::GameLobbyLayer);
  // Even an activity message pushed by the server must not open anything over the lobby for this
  // kind of build.
  loginServerSends<pb::SUBGRACTIVITYNEW_11_270>(R"(id: 17 Content: '[]')");
  player.wait(1);
  EXPECT_THAT(UIManager->openPaths(), ElementsAre(routes::GameLobbyLayer.path));
}

TEST_F(LoginScreens, AGuestMustAgreeFirst) {
  startWith({{"bQuick", "false"}, {"isRelease", "0"}});
  player.tap("CheckBox_UserAgreement");
  player.tap("Button_guest_login");
  dismiss(lobbyText("Tips_login_confirm_protocol"));
  // The refusal comes before any traffic: no connection is opened and no login is stored.
  EXPECT_FALSE(standin.login.isConnected());
  EXPECT_EQ(lastLogin().loginType, LoginType::None);

  player.tap("Button_UserAgreement");
  player.waitForText("一、账号");
  player.tap("Button_ok");
  // The second tap on the box undoes the first, so consent is given again before the retry.
  player.tap("CheckBox_UserAgreement");
  player.type("TextField_uuid", "tester7");
  player.tap("Button_guest_login");
  player.waitForView(routes::GameLobbyLayer);
  EXPECT_EQ(standin.login.last<pb::Logon_100_5>().szmachineid(), "tester7");
  EXPECT_EQ(lastLogin().uid, "tester7");
}

TEST_F(LoginScreens, AnotherLoginServerBringsTheTestApiWithIt) {
  // The configured address and secret both differ from those of standin, so the signing key found
  // at the end cannot have come from these settings.
  startWith({{"bQuick", "false"}, {"isRelease", "0"}, {"LOGIN_IP", "127.0.0.2"}, {"APP_SECRET", "not the stand-in's"}});
  player.type("TextField_IP", "127.0.0.1");
  player.tap("Button_guest_login");
  player.waitForView(routes::GameLobbyLayer);
  EXPECT_EQ(HttpManager->environment().APP_SECRET, standin::HttpApi::kSigningKey);
}

TEST_F(LoginScreens, APhoneNumberRegistersOnceAndThenLogsOn) {
  startWith({{"bQuick", "false"}});
  askForCode();
  dismiss(lobbyText("Tips_send_verify_code_success"));
  // Three digits fail on their format, while the well-formed "9999" fails validation. The two
  // cases have separate texts.
  logInByPhone("123");
  dismiss(lobbyText("Tips_send_verify_code_format_error"));
  logInByPhone("9999");
  dismiss(lobbyText("Tips_login_validate_failed"));

  // With the answer held back, the number in the form is changed after the request has gone out.
  // The registration must still carry kPhone, so the client has to use the number it sent and not
  // read the form again. Changing the text before the request or after the release would prove
  // nothing.
  standin.login.withhold<pb::CMBMBPhoneLogin_100_7>();
  logInByPhone(standin::Providers::kVerificationCode);
  player.find<Label>("EditBox_phone")->setText("13900000000");
  standin.login.release();
  player.waitForView(routes::GameLobbyLayer);
  EXPECT_EQ(standin.login.last<pb::register_100_3>().szaccounts(), kPhone);
  expectKeptSecret(lastLogin().szPassword);

  standin.login.cut();
  // Registration happens only once: after the lost link the client has to return with login_100_2,
  // using the account it has just created.
  player.waitUntil([&] { return standin.login.peerOf(standin.player()) && standin.login.count<pb::login_100_2>(); });
  EXPECT_TRUE(AllGameManager->bMobileLogin);
}

// The guest logon leaves a stored login behind. While the phone logon hangs, the client must not
// fall back on it, so the count of guest logons stays at the 1 made before the restart.
TEST_F(LoginScreens, AnUnansweredPhoneLogonDoesNotReturnAsThePreviousUser) {
  startWith({{"bQuick", "false"}, {"isRelease", "0"}});
  player.tap("Button_guest_login");
  player.waitForView(routes::GameLobbyLayer);
  restart();
  askForCode();
  dismiss(lobbyText("Tips_send_verify_code_success"));
  standin.login.withhold<pb::CMBMBPhoneLogin_100_7>();
  logInByPhone(standin::Providers::kVerificationCode);
  player.wait(5);
  EXPECT_EQ(standin.login.count<pb::Logon_100_5>(), 1);
  EXPECT_FALSE(player.isOpen(routes::GameLobbyLayer));
}

TEST_F(LoginScreens, TheCodeButtonCountsDownUnlessTheRequestIsRefused) {
  startWith({{"bQuick", "false"}});
  standin.http.refuse(kCodePath, "太频繁");
  askForCode();
  dismiss(lobbyText("Tips_send_verify_code_failed"));

  // Unlike the refusal above, which left the button ready for another tap, a request that fails
  // outright keeps the countdown running.
  standin.http.fail(kCodePath);
  player.tap("Button_verify_code");
  EXPECT_TRUE(player.sees("59秒后重发"));
  player.tap("Button_back");
  // The countdown goes on while the form is closed: after 56 seconds the button is still disabled,
  // and 3 more complete the 59 shown at the start.
  player.wait(56);
  player.tap("Button_mobile_login");
  EXPECT_TRUE(player.sees(kPhone));
  EXPECT_FALSE(player.find<Widget>("Button_verify_code")->enabled());
  player.wait(3);
  player.tap("Button_verify_code");
  // One refused request, one failed request and the one sent after the countdown.
  EXPECT_EQ(standin.http.count(kCodePath), 3);
}

TEST_F(LoginScreens, APhoneLogonThatIsNeverAnsweredCanBeTriedAgain) {
  startWith({{"bQuick", "false"}});
  askForCode();
  dismiss(lobbyText("Tips_send_verify_code_success"));
  standin.login.stall();
  logInByPhone(standin::Providers::kVerificationCode);
  player.waitForText(lobbyText("Tips_network_disconnect"), 11);
  player.tap("Button_yes");

  standin.login.restore();
  player.wait(1);
  // Nothing is typed again, so the form must have kept both the number and the code through the
  // disconnect box.
  player.tap("Button_login");
  player.waitForView(routes::GameLobbyLayer);
}

TEST_F(LoginScreens, AWechatExchangeThatEndsShortOfTheLogonLogsWhyAndMayBeRepeated) {
  startWith({{"bQuick", "false"}});
  // One way for the exchange to break off: the path whose answer is replaced, the answer itself,
  // and the text the log must then contain. A refusal may arrive with status 200, so the body has
  // to be examined as well as the status.
  struct Ending {
    std::string path;
    standin::HttpAnswer answer;
    std::string why;
  };
  const std::string token = "sns/oauth2/access_token", profile = "sns/userinfo";
  for (const auto& [path, answer, why] : std::vector<Ending>{
           {token, {200, R"({"errcode": 40029})"}, "WeChat refused the authorisation code"},
           {token, {200, R"({"openid": "o7", "unionid": "u7"})"}, "WeChat granted no access token"},
           {token, {503, ""}, standin.http.url(token) + " answered with status 503"},
           {profile, {200, R"({"sex": 1, "headimgurl": "h", "unionid": "u7"})"}, "lacks a nickname or a union id"},
           {profile, {200, R"({"nickname": "n", "sex": 1, "headimgurl": "h"})"}, "lacks a nickname or a union id"},
           {profile, {200, "<html>"}, "the answer of " + standin.http.url(profile) + " is not JSON"},
       }) {
    standin.http.answer(path, answer);
    player.tap("Button_wechat_login");
    player.wait(1);
    EXPECT_TRUE(logged("The WeChat login has ended: ")) << why;
    EXPECT_TRUE(logged(why)) << why;
    EXPECT_FALSE(player.isOpen(routes::LoadingView)) << why;
    EXPECT_FALSE(player.isOpen(routes::TipsView)) << why;
    // Restoring the path keeps a row's fault out of the next one, and after the last row lets the
    // final attempt reach the lobby.
    standin.http.restore(path);
  }
  EXPECT_EQ(standin.login.count<pb::CMDMBLogonOtherPlatform_100_4>(), 0);
  EXPECT_EQ(lastLogin().loginType, LoginType::None);
  EXPECT_FALSE(logged("40029"));

  player.tap("Button_wechat_login");
  player.waitForView(routes::GameLobbyLayer);
}

TEST(WechatKey, IsSixteenLettersAndDigitsWithOnePunctuationSign) {
  Config config;
  host::Settings settings;
  // declare() ties the settings to the fields of config, which is why a later set() shows up in
  // config.WECHAT_KEY.
  config.declare(settings);
  // The accepted value below has 15 letters and digits and one sign. Among the wrong ones are
  // lengths of 15 and 17, 16 characters without a sign, two signs, and a space. The last is 16
  // bytes long only because its accented letter takes two bytes in UTF-8, so counting bytes alone
  // would let it through.
  for (const char* wrong : {"", "abcdEFGH123456-", "abcdEFGH12345678-", "abcdEFGH12345678", "abcdEFGH123456+-",
                            "abcdEFGH123456 -", "abcdEFGH12345\xc3\xa9-"}) {
    EXPECT_THROW(settings.set("WECHAT_KEY", wrong), host::SettingError) << wrong;
  }
  EXPECT_EQ(config.WECHAT_KEY, "");
  settings.set("WECHAT_KEY", "abcdEFGH1234567-");
  EXPECT_EQ(config.WECHAT_KEY, "abcdEFGH1234567-");
}

TEST_F(LoginScreens, WechatOnAPhoneExchangesItsCodeAndConnectsThroughTheProtectionService) {
  startWith({{"bQuick", "false"}, {"platform", "android"}});
  // The profile gives the nickname and union id as numbers, and they must end up as the strings
  // "520" and "77". Status 206 must pass as a success just as 200 does.
  standin.http.answer("sns/userinfo", {206, R"({"nickname": 520, "sex": 2, "headimgurl": "3", "unionid": 77})"});
  player.tap("Button_wechat_login");
  player.waitForView(routes::GameLobbyLayer);
  EXPECT_EQ(host().bridges.count("getYuncengIp"), 1);
  const LastLoginData expected{
      .loginType = LoginType::Wechat, .szUserUin = "77", .szNickName = "520", .szHeadUrl = "3", .cbGender = 2};
  // The whole record is compared, so fields not named in expected must still have their defaults.
  EXPECT_EQ(lastLogin(), expected);
  EXPECT_FALSE(logged(standin.http.last("sns/userinfo").text("access_token")));
}

TEST_F(LoginScreens, TheSecondBrandAsksWechatAsItsOwnApplication) {
  startWith({{"bQuick", "false"},
             {"platform", "android"},
             {"WEXO_GAME_TYPE", "2"},
             {"SECOND_WECHAT_APP_ID", "wx1111111111111111"}});
  player.tap("Button_wechat_login");
  // Only the outgoing request matters here, so the test does not wait for the lobby.
  player.wait(1);
  EXPECT_EQ(standin.http.last("sns/oauth2/access_token").text("appid"), "wx1111111111111111");
}

TEST_F(LoginScreens, OnTheDesktopWechatAsksTheDevelopmentServiceAndKeepsItsAccountAfterARestart) {
  startWith({{"bQuick", "false"}});
  player.tap("Button_wechat_login");
  player.waitForView(routes::GameLobbyLayer);
  const std::uint32_t account = GlobalUserItem->dwUserID;
  EXPECT_EQ(standin.http.last("dev/login").text("provider"), "wechat");
  EXPECT_EQ(standin.http.count("sns/userinfo"), 1);
  EXPECT_EQ(standin.login.last<pb::CMDMBLogonOtherPlatform_100_4>().szuseruin(), lastLogin().szUserUin);
  EXPECT_FALSE(logged(lastLogin().szUserUin));

  restart();
  player.tap("Button_wechat_login");
  player.waitForView(routes::GameLobbyLayer);
  EXPECT_EQ(GlobalUserItem->dwUserID, account);
  // The standin's counts run on across the restart: the profile is read once per login, and the
  // account id is the same both times.
  EXPECT_EQ(standin.http.count("sns/userinfo"), 2);
}

TEST_F(LoginScreens, ATesterOfWechatComesBackAsHimselfAfterALostLink) {
  startWith({{"bQuick", "false"}, {"isRelease", "0"}});
  player.type("TextField_uuid", "tester7");
  player.tap("Button_guest_login");
  player.waitForView(routes::GameLobbyLayer);
  // The guest login has stored a different identity, "tester7". The return after the lost link
  // must use the later WeChat login instead.
  restart();
  player.type("TextField_uuid", "wx7");
  player.tap("Button_wechat_login");
  player.waitForView(routes::GameLobbyLayer);
  EXPECT_EQ(lastLogin().szUserUin, "wx7");

  standin.login.cut();
  // One logon came from the tap and the second from the automatic return.
  player.waitUntil([&] { return standin.login.count<pb::CMDMBLogonOtherPlatform_100_4>() == 2; }, 12);
  EXPECT_EQ(standin.login.last<pb::CMDMBLogonOtherPlatform_100_4>().szuseruin(), "wx7");
  EXPECT_EQ(standin.login.count<pb::Logon_100_5>(), 1);
  EXPECT_TRUE(logged("login server: the WeChat logon (100/4) sent"));
  EXPECT_FALSE(loggedWord("wx7"));
}

TEST_F(LoginScreens, AnIPhoneWithoutItsNetworkNeitherLogsOnNorReads) {
  startWith({{"platform", "ios"}});
  host().device.networkUp = false;
  player.tap("Button_quick_login");
  player.wait(2);
  EXPECT_EQ(standin.login.count<pb::CMDMBLogonQuikData_100_8>(), 0);
  // The tap made without a network is still pending, so the logon completes without another one.
  host().device.networkUp = true;
  player.waitForView(routes::GameLobbyLayer);

  host().device.networkUp = false;
  // A message sent while the network is down must wait unread and appear once it is back, not be
  // lost.
  loginServerSends<pb::SUBGPMESSAGENOTICE_500_501>("szString: '还在'");
  player.wait(1);
  EXPECT_FALSE(player.sees("还在"));
  host().device.networkUp = true;
  player.waitForText("还在");
}

TEST_F(LoginScreens, ARefusedLogonSaysWhyAndMayBeRepeated) {
  start();
  standin.area<standin::Logon>().refusal = "服务器维护中";
  player.tap("Button_quick_login");
  player.waitForText("服务器维护中");
  player.tap("Button_yes");
  standin.area<standin::Logon>().refusal.reset();
  player.logIn(Player::Popups::Keep);
  EXPECT_TRUE(player.isOpen(routes::GameLobbyLayer));
}

}  // namespace
}  // namespace parlour::test
