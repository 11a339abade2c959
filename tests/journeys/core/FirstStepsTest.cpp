/*
 * Covers what a player meets early on: settings kept across a restart, the lobby on a long screen,
 * and a second user who must be the one logged in again after the link is lost. The tests act
 * through the lobby's buttons and check sounds, texts, requests and the log.
 */
#include <gmock/gmock.h>

#include "client/packages/mvc/mvc.h"
#include "client/routes/Activities.h"
#include "client/routes/Lobby.h"
#include "client/routes/Login.h"
#include "standin/areas/Notices.h"
#include "standin/areas/Providers.h"
#include "support/Journey.h"
#include "support/MahjongPlayer.h"

namespace parlour::test {
namespace {

using FirstSteps = Journey;

TEST_F(FirstSteps, TheFemaleVoiceChosenInOneRunIsHeardAtBothMahjongTablesInTheNext) {
  player.logIn();
  for (const char* button : {"Button_More", "Button_Setting", "CheckBox_woman", "Panel_Music/Image_button",
                             "app.Lobby.SettingView/Button_back"}) {
    player.tap(button);
  }

  MahjongPlayer me{*this};
  for (const auto& [kind, voice] :
       {std::pair(standin::kinds::kBloodBattle, "sound/G"), std::pair(standin::kinds::kJiangxi, "sound/pt_G")}) {
    // The new run must find the voice and the music switch in storage, as nothing sets them again.
    restart();
    me.createRoom(kind, {.hands = 1});
    me.playHand();
    EXPECT_GT(host().audio.count(voice), 0) << voice;
    // Names beginning with sound/Bg_ also begin with sound/B. Equal counts therefore mean that no
    // other sound of either B group was played.
    EXPECT_EQ(host().audio.count("sound/B") + host().audio.count("sound/pt_B"), host().audio.count("sound/Bg_"));
    EXPECT_THAT(host().audio.musicStarted, testing::IsEmpty());
  }
}

TEST_F(FirstSteps, OnALongPhoneTheLobbyIsReadAndTheTaskTabsAreSwitched) {
  setScreenSize({2400, 1080});
  standin.player().nickName = "一个很长的名字";
  standin.player().gold = 123'456;
  standin.area<standin::Notices>().greetings = {"今晚八点开赛"};
  player.logIn();
  // Seven characters are cut to four and two dots. 123456 is cut to 12.34, where rounding would
  // give 12.35.
  for (const char* text : {"一个很长..", "12.34万", "今晚八点开赛"}) EXPECT_TRUE(player.sees(text));

  player.tap("Button_Task");
  player.wait(1);
  for (const bool giftCodes : {true, false}) {
    player.tap(giftCodes ? "Image_tab_2" : "Image_tab_1");
    EXPECT_EQ(static_cast<bool>(player.seesNode("GiftExchangeNode")), giftCodes);
  }
}

TEST_F(FirstSteps, TheUserWhoLoggedInLastIsTheOneWhoReturnsAfterALostLink) {
  player.logIn();
  player.tap("Button_Mail");
  player.waitForView(routes::MessageView);
  player.tap("app.Lobby.MessageView/Button_back");
  for (const char* button : {"Button_More", "Button_Setting", "Button_out", "Button_yes"}) player.tap(button);
  player.waitForView(routes::LoginLayer);

  entryPoints().onQuickLogin("second", "阿二", standin::Providers::channelToken("second"));
  player.waitForView(routes::GameLobbyLayer);
  const std::uint32_t second = GlobalUserItem->dwUserID;
  EXPECT_NE(second, standin.player().id);

  standin.login.cut();
  // Each login sends this request once: the first user, the second, and the return after the cut.
  player.waitUntil([this] { return standin.http.count("message/logined-write-message") == 3; }, 15);
  EXPECT_EQ(GlobalUserItem->dwUserID, second);
  EXPECT_FALSE(logged(standin::Providers::channelToken("second")));
  EXPECT_FALSE(logged(GlobalUserItem->szMachine));
  EXPECT_FALSE(logged(GlobalUserItem->szDynamicPass));
}

}  // namespace
}  // namespace parlour::test
