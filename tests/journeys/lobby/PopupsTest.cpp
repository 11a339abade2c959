#include "client/app/Common/TitledText.h"
#include "client/net/AllGameManager.h"
#include "client/routes/Activities.h"
#include "journeys/lobby/LobbyJourney.h"

namespace parlour::test {

using Settings = LobbyJourney;

TEST_F(Settings, ActAtOnceAndOutliveTheRun) {
  player.logIn();
  tapInMore("Button_Setting");
  EXPECT_FLOAT_EQ(host().audio.musicVolume, 0.8f);
  player.tap("CheckBox_woman");
  player.tap("Panel_Music/Image_button");
  EXPECT_EQ(host().audio.musicVolume, 0);
  EXPECT_FALSE(player.find<CheckBox>("CheckBox_man")->selected());
  // Named with its view, so that the back button of another open screen cannot be meant.
  player.tap("app.Lobby.SettingView/Button_back");

  // There is no login after this, so the values below come from what the client stored itself. The
  // volume of 0.8 is kept as 80.
  restart();
  EXPECT_FALSE(GlobalUserItem->bVoiceManOrWoman);
  EXPECT_FALSE(GlobalUserItem->bMusicAble);
  EXPECT_EQ(GlobalUserItem->nSound, 80);
}

TEST_F(Settings, TheExitButtonDependsOnLabelAndTable) {
  player.logIn();
  // The same label gives a button that acts outside a match and one that only closes the view
  // within it. The empty word in the last row matches any picture, so that row checks the action
  // alone.
  const struct {
    std::string label;
    bool inMatch, acts;
    const char* word;
  } cases[] = {{"解散房间", false, true, "Text_Dismiss"},
               {"返回大厅", false, true, "Word_Return"},
               {"返回大厅", true, false, "word_queding"},
               {lobbyText("Text_Setting_Logout"), true, true, ""}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.label);
    bool acted = false;
    AllGameManager->bConnectMatch = each.inMatch;
    openUI(routes::SettingView)->initOutButton(each.label, [&] { acted = true; });
    EXPECT_THAT(getView(routes::SettingView)->find<Sprite>("Image_Text")->image(), testing::HasSubstr(each.word));
    player.tap("Button_out");
    EXPECT_EQ(acted, each.acts);
    EXPECT_FALSE(player.isOpen(routes::SettingView));
  }
  // An empty label hides the button altogether.
  openUI(routes::SettingView)->initOutButton("", [] {});
  player.wait(1);
  EXPECT_FALSE(player.seesNode("Button_out"));
}

using Sharing = LobbyJourney;

TEST_F(Sharing, EachGameHasItsOwnPairOfTargets) {
  set("bQuick", "false");
  player.logIn();
  player.tap("Button_Knapsack");
  player.tap("Image_moments");
  EXPECT_EQ(host().bridges.count("wxShareToCircle"), 1);

  enterLobby(GameKindID::DDZ);
  player.tap("Button_Knapsack");
  player.tap("wechat_ddz");
  EXPECT_EQ(host().bridges.count("wxShareToFriend"), 1);
  // The pair of targets for the other games must not show beside that of DDZ.
  EXPECT_FALSE(player.seesNode("Image_wechat"));
}

using Feedback = LobbyJourney;

TEST_F(Feedback, NeedsADescriptionAndASoundContact) {
  player.logIn();
  tapInMore("Button_Feedback");
  player.type("description", "牌 & 桌");
  // A description alone is not enough; without any contact the button stays disabled.
  EXPECT_FALSE(player.find<Widget>("Image_submit")->enabled());

  // The first pair fails by its mobile number. The second has a sound one but fails by its WeChat
  // name, so a good contact does not make up for a bad one.
  for (const auto& [mobile, wechat] : {std::pair{"12800138000", ""}, {"13800138000", "7up"}}) {
    player.type("mobile", mobile);
    player.type("wechat", wechat);
    player.tap("Image_submit");
    EXPECT_TRUE(player.sees(lobbyText("Tips_wrong_contacts"))) << mobile;
    player.tap("Button_yes");
  }
  EXPECT_EQ(standin.http.count("feedback/add"), 0);

  // A mobile number is accepted as a WeChat contact too.
  player.type("wechat", "13900139000");
  standin.http.refuse("feedback/add", "太频繁");
  player.tap("Image_submit");
  // A refusal opens no tip and keeps the form with its text, so the next tap can send the same
  // again.
  EXPECT_FALSE(player.isOpen(routes::TipsView));

  standin.http.restore("feedback/add");
  player.tap("Image_submit");
  // The ampersand must arrive as part of the text and not split the form's fields.
  EXPECT_EQ(standin.http.last("feedback/add").text("desc_txt"), "牌 & 桌");
  player.tap("Button_yes");
  EXPECT_FALSE(player.isOpen(routes::SuggestionView));
}

// The answers come after the screens that asked for them are gone, and leave the screens that remain alone.
TEST_F(Feedback, RepliesToClosedScreensAreDropped) {
  const char* paths[] = {"rank-list/gold-top", "feedback/add", "member/is-binded-mobile"};
  standin.http.answer("member/is-binded-mobile", Json::object({{"is_binded_mobile", false}}));
  player.logIn();
  // Withheld only after the login, so the lobby already has its own rank list, which must still
  // show at the end.
  for (const char* path : paths) standin.http.withhold(path);

  player.tap("Panel_Arrow");
  player.wait(1);
  closeUI(routes::RankView);
  tapInMore("Button_Feedback");
  player.type("description", "卡顿");
  player.type("mobile", "13800138000");
  player.tap("Image_submit");
  closeUI(routes::SuggestionView);
  switchUI(routes::MainLobbyLayer);
  player.wait(1);
  enterLobby(GameKindID::MJ);

  // All three replies are let go now, when the screens that asked are closed.
  for (const char* path : paths) standin.http.restore(path);
  player.settle();
  player.wait(1);
  EXPECT_EQ(standin.http.count("feedback/add"), 1);
  EXPECT_EQ(standin.http.count("member/is-binded-mobile"), 1);
  EXPECT_THAT(UIManager->openPaths(), testing::ElementsAre(routes::GameLobbyLayer.path));
  EXPECT_TRUE(player.seesNode("rank_1"));
}

TEST(HelpFile, MarkedLinesAreTitlesAndEmptyOnesAreDropped) {
  using TitledText::Line;
  // The mark turns a line into a title wherever it stands, and the first three characters are
  // dropped: "abcttx" becomes the title "ttx". A line with just a space is not empty and stays.
  EXPECT_THAT(TitledText::parse("ttx定缺\n\n先打缺门。\n \nabcttx"),
              testing::ElementsAre(Line{"定缺", true}, Line{"先打缺门。"}, Line{" "}, Line{"ttx", true}));
}

using Help = LobbyJourney;

TEST_F(Help, ShowsOneListOfTheEnteredGame) {
  player.logIn();
  tapInMore("Button_Help");
  player.tap("Image_fanshu");
  player.tap("Image_blood3");
  EXPECT_TRUE(player.sees("七星13烂"));
  // Choosing another list must replace the one before it, not add to it.
  EXPECT_FALSE(player.sees("清一色"));
  player.tap("Image_name");
  EXPECT_TRUE(player.sees("正精"));

  enterLobby(GameKindID::DDZ);
  openUI(routes::HelpView);
  player.tap("Image_blood2");
  EXPECT_TRUE(player.sees("抢地主")) << "a channel's build, too, has the Dou Di Zhu files";
}

class Leaderboard : public LobbyJourney {
 protected:
  // The id goes out as text and the gold as a number.
  static Json row(std::uint32_t id, const char* name, std::int64_t gold) {
    return Json::object({{"user_id", std::to_string(id)}, {"nick_name", name}, {"head_url", "3"}, {"gold", gold}});
  }
};

TEST_F(Leaderboard, ShowsTheOwnPlaceAndOpensProfiles) {
  const std::uint32_t me = standin.player().id;
  // The player's id is in two rows. The own place comes from the second row, hence x800 and the
  // picture for rank 2, while the closing row must not be listed.
  standin.http.answer("rank-list/gold-top",
                      Json::array({row(7, "榜首", 90000), row(me, "一二三四五六七", 800), row(me, "末行", 1)}));
  standin.http.answer("rank-list/day-gold-top", Json::array({row(me, "末行", 0)}));
  player.logIn();
  stopAt(routes::MyheadView);
  player.tap("Panel_Arrow");
  player.wait(1);
  // Seven characters are cut to six and three dots.
  EXPECT_EQ(player.textOf("Panel_myrank/Text_name"), "一二三四五六...");
  EXPECT_EQ(player.textOf("Panel_myrank/Text_num"), "x800");
  EXPECT_EQ(player.find<Sprite>("Panel_myrank/Image_rank")->image(), "lobby/rank/rank_pm2.png");
  EXPECT_FALSE(player.sees("末行"));
  player.tap(player.find<TableView>("Panel_tableview/ranks")->cellAt(0)->findDescendant("Image_head"));
  EXPECT_EQ(argsOf(routes::MyheadView).userId, 7u);

  player.tap("ListView_top_menu/Image_tab_2");
  EXPECT_EQ(standin.http.last("rank-list/day-gold-top").text("kind_id"), "0");
  // The day's reply holds nothing but a closing row with no gold, which reads as not having taken
  // part.
  EXPECT_TRUE(player.sees("未参赛"));
  EXPECT_FALSE(player.sees("榜首"));
}

TEST_F(Leaderboard, ALateReplyIsKeptForItsOwnTab) {
  standin.http.on("rank-list/day-gold-top", [](const auto&) {
    return Json::array({row(7, "今日之星", 5), row(8, "末行", 1)});
  });
  // Withheld so that the reply to the second tab arrives when the first is in front again.
  standin.http.withhold("rank-list/day-gold-top");
  player.logIn();
  player.tap("rank_1");
  player.tap("ListView_top_menu/Image_tab_2");
  player.tap("ListView_top_menu/Image_tab_1");
  standin.http.restore("rank-list/day-gold-top");
  player.wait(1);
  EXPECT_FALSE(player.sees("今日之星"));

  player.tap("ListView_top_menu/Image_tab_2");
  player.waitForText("今日之星", 1);
  EXPECT_TRUE(player.sees("未上榜"));
  // Still one request: the late reply was kept and fills its tab when the player returns to it.
  EXPECT_EQ(standin.http.count("rank-list/day-gold-top"), 1);
}

}  // namespace parlour::test
