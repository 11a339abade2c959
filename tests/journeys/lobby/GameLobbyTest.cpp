#include "client/net/AllGameManager.h"
#include "client/net/LoginNetManager.h"
#include "client/routes/Activities.h"
#include "client/routes/Login.h"
#include "client/routes/Rooms.h"
#include "client/routes/Shop.h"
#include "journeys/lobby/LobbyJourney.h"
#include "proto/Correspond.pb.h"
#include "proto/Login.pb.h"
#include "proto/MixDataServerProtobuf.pb.h"
#include "standin/areas/Activities.h"
#include "standin/areas/Mailbox.h"
#include "standin/areas/Notices.h"
#include "standin/areas/Treasure.h"
#include "standin/areas/Wallet.h"
#include "support/Screen.h"

namespace parlour::test {

class GameLobby : public LobbyJourney {
 protected:
  // The marker that an activity button stands on; 0 when it is hidden.
  int placeOf(std::string_view button) {
    // Looks up the lobby on every call, so the lobby must be open.
    const View& lobby = *getView(routes::GameLobbyLayer);
    // Visibility is part of the loop's condition, so a hidden button falls through to 0 at once. A
    // visible button that stands exactly on none of the eight markers gives 0 as well.
    for (int place = 1; place <= 8 && lobby.find(button)->visible(); ++place) {
      if (lobby.find(button)->position() == lobby.find(fmt::format("btn_pos_{}", place))->position()) return place;
    }
    return 0;
  }

  void press(std::initializer_list<const char*> keys) {
    for (const char* key : keys) player.tap(key);
  }
};

TEST_F(GameLobby, ShowsThePlayerAndFollowsBalancesAndMail) {
  standin::Account& me = standin.player();
  me.nickName = "一个很长的名字";
  me.gold = 123'456;
  standin.area<standin::Notices>().greetings = {"今晚八点开赛"};
  standin.area<standin::Mailbox>().of(me).assign(99, {.title = "信"});
  player.logIn();
  EXPECT_EQ(player.textOf("Text_NickName"), "一个很长..");
  // The amount is cut, not rounded: 123,456 is 12.3456 times ten thousand, which rounding would
  // show as 12.35.
  EXPECT_EQ(player.textOf("Text_Gold"), "12.34万");
  EXPECT_EQ(player.textOf("Text_MainNum"), "99");
  EXPECT_TRUE(player.seesNode("Button_Task/dot"));
  EXPECT_TRUE(player.seesNode("rank_1"));
  EXPECT_TRUE(player.sees("今晚八点开赛"));

  // Changing the account alters only the server's side; the push that follows tells the client.
  me.matchTickets = 7;
  standin.area<standin::Wallet>().pushBalances(me);
  // The hundredth letter takes the count past the two digits that the label shows, hence 99+
  // below.
  standin.area<standin::Mailbox>().add(me, {.title = "又一封"});
  player.settle();
  EXPECT_EQ(player.textOf("Text_Ticket"), "7");
  EXPECT_EQ(player.textOf("Text_MainNum"), "99+");

  // The door must be in place before the tap, as it records the arguments when it is opened.
  stopAt(routes::ExchangeShopView);
  player.tap("Panel_Ticket/Image_Add");
  EXPECT_EQ(argsOf(routes::ExchangeShopView).tab, CurrencyType::MATCHTICKET);
}

// A notice that the server repeats, as a warning of maintenance each hour, scrolls each time; the greeting of a
// relogin, which the lobby has shown already, does not scroll again.
TEST_F(GameLobby, ANoticeScrollsEachTimeItComesButAReloginsGreetingOnce) {
  constexpr std::string_view kWarning = "服务器将于今晚零点维护";
  standin.area<standin::Notices>().greetings = {"今晚八点开赛"};
  // Waits for the text and then for the marquee to go. Without the second wait, the next call with
  // the same text could be satisfied by the scroll that is still running.
  const auto scrolled = [this](std::string_view text) {
    player.waitForText(text, 5);
    player.waitUntil([this] { return !player.seesNode("app.UI.Marquee"); }, 20);
  };
  player.logIn();
  scrolled("今晚八点开赛");
  for (int hour = 1; hour <= 2; ++hour) {
    SCOPED_TRACE(hour);
    standin.area<standin::Notices>().scroll(std::string(kWarning), 0);
    scrolled(kWarning);
  }

  // The login itself is the first logon, so a count of 2 means that the client has come back after
  // the cut.
  const auto logons = [this] { return standin.login.count<pb::CMDMBLogonQuikData_100_8>(); };
  standin.login.cut();
  player.waitUntil([&] { return logons() == 2; }, 10);
  // Gives a repeated greeting time to appear; checked at once, the expectation below could pass
  // too early.
  player.wait(1);
  EXPECT_FALSE(player.seesNode("app.UI.Marquee")) << "the greeting has scrolled again";
}

// Every door is tried from the lobby alone, so each view is closed again before the next button is
// tapped.
TEST_F(GameLobby, EveryButtonLeadsToAScreenThatGetsItsData) {
  const std::pair<const char*, ViewPath> doors[] = {{"Panel_Player", routes::MyheadView},
                                                    {"Panel_Gold", routes::ExchangeShopView},
                                                    {"Button_Gift_YiYuan", routes::FirstRechargeView},
                                                    {"Button_SignIn", routes::SigninView},
                                                    {"Button_Treasure", routes::ActivityDuoBaoView},
                                                    {"Button_LuckyTurntable", routes::ActivityLotteryView},
                                                    {"Button_BindGift", routes::BindingView},
                                                    {"Button_OpenMatch", routes::ActivityBattleView},
                                                    {"Button_XSYD", routes::Activity_xsydhl},
                                                    {"Button_XSDL", routes::Activity_xsdl},
                                                    {"Button_Battle", routes::BattleRecordView},
                                                    {"Button_Mail", routes::MessageView},
                                                    {"Button_Task", routes::TaskView},
                                                    {"Button_Activity", routes::ActivityView},
                                                    {"Button_Exchange", routes::ExchangeShopView}};
  set("bQuick", "false");
  player.logIn();
  for (const auto& [button, view] : doors) {
    SCOPED_TRACE(button);
    player.tap(button);
    player.wait(0.6);
    // Compares the whole list of open views, so a tip or a second view on top would fail here too.
    EXPECT_THAT(UIManager->openPaths(), testing::ElementsAre(routes::GameLobbyLayer.path, view.text));
    UIManager->closeUI(view.text);
  }
  // The share button is reached through the panel behind Button_More, so it cannot be a row of the
  // table above.
  tapInMore("Button_Share");
  EXPECT_TRUE(player.isOpen(routes::PackageView));
}

TEST_F(GameLobby, EachKindHasItsPanelAndItsFreeTables) {
  using enum GameKindID;
  // The three kinds may differ. Opening the lobby with JXMJ enters MJ, while HLDDZ stays entered
  // as itself and yet asks for the free tables of MJ.
  const struct {
    GameKindID opened, entered, freeTables;
    const char* panel;
  } cases[] = {{MAIN, MJ, MJ, "Panel_Game_MJ"},
               {JXMJ, MJ, MJ, "Panel_Game_MJ"},
               {HLDDZ, HLDDZ, MJ, "Panel_Game_MJ"},
               {FISH, FISH, MJ, "Panel_Game_Fish"},
               {DDZ, DDZ, DDZ, "Panel_Game_DDZ"}};
  player.logIn();
  stopAt(routes::FreeTableLayer);
  for (const auto& each : cases) {
    SCOPED_TRACE(toInt(each.opened));
    enterLobby(each.opened);
    EXPECT_EQ(GlobalUserItem->dwGameID, each.entered);
    // The panel's name is part of the path, so the tap also proves that the expected panel is the
    // one that shows.
    player.tap(fmt::format("{}/Button_Free", each.panel));
    EXPECT_EQ(argsOf(routes::FreeTableLayer).kind, each.freeTables);
  }
  // The last case left DDZ entered, so the MJ found below is the work of the back button.
  player.tap("Button_back");
  EXPECT_EQ(GlobalUserItem->dwGameID, MJ);
}

// Places are counted over the visible buttons only. Invite stands second at first; once
// LimitedTime and LuckyTurntable show ahead of it, it moves on to the fourth place, with OpenMatch
// between.
TEST_F(GameLobby, ActivityButtonsCloseUpInTheirOrder) {
  standin.area<standin::Treasure>().open = false;
  auto& activities = standin.area<standin::Activities>();
  activities.buttons = {{13, true}, {14, true}, {15, false}, {23, true}};
  player.logIn();
  // Takes away any offer that the login brought, so that LimitedTime cannot hold a place in the
  // first half.
  LoginNetManager->LimitBuyGift.reset();
  player.wait(1);
  EXPECT_EQ(placeOf("Button_BindGift"), 0) << "not for a channel's account";
  EXPECT_EQ(placeOf("Button_OpenMatch"), 1);
  EXPECT_EQ(placeOf("Button_Invite"), 2);

  activities.showButton(standin.player(), 15, true);
  LoginNetManager->LimitBuyGift.emplace();
  // Both changes are made while the lobby is open, and it has to lay its buttons out again by
  // itself within this second.
  player.wait(1);
  EXPECT_EQ(placeOf("Button_LimitedTime"), 1);
  EXPECT_EQ(placeOf("Button_LuckyTurntable"), 2);
  EXPECT_EQ(placeOf("Button_Invite"), 4);
}

// The rank list comes in from the edge of a wide screen, and the strip beside it with it.
TEST_F(GameLobby, OnAWideScreenTheActivityButtonsStandClearOfTheRankList) {
  // Set before the login, so that the lobby is laid out for the wide screen from the start.
  setScreenSize({1624, 750});
  player.logIn();
  player.wait(1);
  // The loop below skips buttons that do not show; this makes sure that at least one is really
  // compared.
  ASSERT_TRUE(player.seesNode("Button_Treasure/Image_turn"));
  const Rect ranks = screen::areaInSight(*player.find<Node>("Panel_RankList"));
  for (const char* button : {"Button_Treasure/Image_turn", "Button_Treasure", "Button_LimitedTime",
                             "Button_LuckyTurntable", "Button_OpenMatch", "Button_Invite"}) {
    if (!player.seesNode(button)) continue;
    EXPECT_FALSE(screen::areaInSight(*player.find<Node>(button)).intersects(ranks)) << button;
  }
}

// Follows one round of 60 seconds that starts 5 seconds from now, through the time before it, the
// round itself and the time after it.
TEST_F(GameLobby, TheTreasureCountdownMovesOnAndAsksAgainOnce) {
  using Request = pb::FreeTreasureInfoRequest_650_650;
  player.logIn();
  const std::int64_t start = standin.now() + 5;
  standin.area<standin::Treasure>().rounds = {{start, start + 60}};
  // The round was set after the login, so the lobby is entered anew before its countdown is read.
  enterLobby(GameKindID::MJ);
  const auto phase = [this] { return player.find<Sprite>("Image_turn")->image(); };
  EXPECT_EQ(phase(), "lobby/MainLobby/mfdb_xl.png");
  const int asked = standin.login.count<Request>();

  // Five seconds into the round, 55 of its 60 are left. The picture has changed by then, but no
  // new request has gone out.
  player.waitForText("00:00:55");
  EXPECT_EQ(phase(), "lobby/MainLobby/mfdb_bl.png");
  EXPECT_EQ(standin.login.count<Request>(), asked);
  player.wait(20);
  EXPECT_EQ(standin.login.count<Request>(), asked + 1);

  // When the round ends, the next start is a day less 60 seconds away, 23:59:00; two seconds later
  // the label reads 23:58:58.
  player.waitForText("23:58:58", 60);  // until the same round tomorrow
  EXPECT_EQ(phase(), "lobby/MainLobby/mfdb_xl.png");
}

TEST_F(GameLobby, TheComebackOfferRunsOutAndTakesItsViewAlong) {
  player.logIn();
  stopAt(routes::LuckyBackView);
  AllGameManager->BackReward = {Json::object({{"showTime", 65}}), standin.now()};
  // The offer has 65 seconds from now, so 01:02 shows after three of them.
  player.waitForText("01:02", 5);
  player.tap("Button_Return");
  ASSERT_TRUE(player.isOpen(routes::LuckyBackView));
  // Moving the start back by a minute leaves about two seconds, which the wait below outlasts.
  AllGameManager->BackReward->curTime -= 60;
  player.wait(4);
  EXPECT_FALSE(player.seesNode("Button_Return"));
  EXPECT_FALSE(player.isOpen(routes::LuckyBackView));
}

TEST_F(GameLobby, AnyTapFoldsTheMorePanelIn) {
  player.logIn();
  // The button that unfolds the panel, the panel itself and the bare background must all fold it
  // in.
  for (const char* elsewhere : {"Button_More", "Image_more", "bg"}) {
    player.tap("Button_More");
    player.wait(0.3);
    EXPECT_TRUE(player.seesNode("Image_more"));
    player.tapAt(player.centerOf(elsewhere) + Vec2{0, 10});
    player.wait(0.3);
    EXPECT_FALSE(player.seesNode("Image_more")) << elsewhere;
  }
}

// The flag is set before the login, because the requests counted below must not be made during it
// either.
TEST_F(GameLobby, StoreReviewShowsNoActivities) {
  set("G_IOSAudit", "true");
  player.logIn();
  EXPECT_EQ(standin.http.count("rank-list/gold-top"), 0);
  EXPECT_EQ(standin.login.count<pb::cMixCUserClubInfo_661_1>(), 0);
  EXPECT_FALSE(player.seesNode("Button_LuckyTurntable"));
  EXPECT_FALSE(player.seesNode("Button_More"));
  // Tapped directly, as the More button that leads to the settings elsewhere is hidden here.
  player.tap("Button_Setting");
  EXPECT_TRUE(player.isOpen(routes::SettingView));
}

TEST_F(GameLobby, LoggingOutAsksFirstAndGoesThroughTheChannelIfThereIsOne) {
  for (const bool channel : {false, true}) {
    set("bQuick", channel ? "true" : "false");
    player.logIn();
    tapInMore("Button_Setting");
    player.tap("Button_out");
    EXPECT_TRUE(player.sees("您确定要退出到登录选择界面么？"));
    player.tap("Button_yes");
    player.waitForView(routes::LoginLayer);
    // The channel's own logout is called only in the pass with bQuick on; both passes must end
    // with the login link closed.
    EXPECT_EQ(host().bridges.count("android_quick_logout"), channel ? 1 : 0);
    EXPECT_FALSE(LoginNetManager->isconnect());
    // The next pass logs in again under the other setting, so it has to begin with a client that
    // is not running.
    quit();
  }
}

TEST_F(GameLobby, AnUnknownRoomIsRefusedAndAKnownOneSeatsThePlayer) {
  player.logIn();
  player.tap("Button_Join");
  // Delete does nothing to an empty entry, and "again" clears the 9. Then 123 loses its 3 and
  // becomes 124567, and the sixth digit sends it without any further key.
  press({"delete", "9", "again", "1", "2", "3", "delete", "4", "5", "6", "7"});
  EXPECT_EQ(standin.login.last<pb::CMDMBSearchServerTable_200_206>().szserverid(), "124567");
  EXPECT_TRUE(player.sees(lobbyText("Tips_room_not_exist")));
  EXPECT_FALSE(player.isOpen(routes::JoinRoomView));
  player.tap("Button_yes");

  player.tap("Button_Join");
  press({"1", "0", "0", "2", "0", "2"});
  // The chair stays invalid until the player is seated, so this waits for the end of the whole way
  // into the room.
  player.waitUntil([] { return AllGameManager->GetMeChairID() != zq::INVALID_CHAIR; }, 5);
  EXPECT_EQ(GlobalUserItem->dwGameID, GameKindID::XLCH);
  EXPECT_FALSE(player.isOpen(routes::JoinRoomView));
}

TEST_F(GameLobby, WithoutAFishingRoomTheMatchEntryLeavesTheSessionAlone) {
  player.logIn();
  enterLobby(GameKindID::FISH);
  // Emptied last, so that nothing which the login or the fishing lobby brought in is left when the
  // entry is tapped.
  LoginNetManager->_RoomList.clear();
  player.tap("Button_Match");
  EXPECT_FALSE(Loading::isShowing());
}

}  // namespace parlour::test
