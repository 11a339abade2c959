/*
 * Checks private rooms from the choice of rules to the vote that dissolves them. The rules of a
 * room travel as a comma-separated text, which the tests compare with the taps that built it, the
 * message that carried it and the copy kept in the host's store. Stored choices have to be in
 * place before the view that reads them is opened. Chat and voting are tried in a full room, and
 * the room password as a plain setting without a client.
 */
#include "client/app/Common/CreateConfig.h"
#include "client/config.h"
#include "client/model/GlobalUserItem.h"
#include "host/Settings.h"
#include "proto/Correspond.pb.h"
#include "proto/PersonalTable.pb.h"
#include "proto/gameUserCmd.pb.h"
#include "support/Journey.h"
#include "support/RoomsGround.h"

namespace parlour::test {
namespace {

using testing::ElementsAre;

class PrivateRoom : public RoomsGround<Journey> {
 protected:
  bool ticked(std::string_view option) { return player.find<CheckBox>(option)->selected(); }
};

TEST_F(PrivateRoom, RuleBitsAreNamedByTheEnteredGame) {
  launch();
  EXPECT_THAT(CreateConfig200().getRule(23 + 32 + 64), ElementsAre("不洗牌", "加倍", "记牌器"));
  // 552 is 512 + 32 + 8, three bits, yet five names are due: some options have a name for the
  // cleared bit as well. The next line shows the other side of two of them, with 384, or 256 +
  // 128, set.
  EXPECT_THAT(CreateConfig201().getRule(552),
              ElementsAre("海底捞月", "天地胡", "自摸加底", "点杠花(自摸)", "呼叫转移"));
  EXPECT_THAT(CreateConfig201().getRule(384), ElementsAre("自摸加番", "点杠花(点炮)"));
  // The names depend on the game that is entered and not on the configuration's class alone, so
  // the same CreateConfig201 now gives another list.
  GlobalUserItem->dwGameID = GameKindID::JXMJ;
  EXPECT_THAT(CreateConfig201().getRule(37381), ElementsAre("2人", "点炮一家付", "不爬", "上下翻精", "霸王加十"));
}

TEST_F(PrivateRoom, EachTabAsksForItsServerAndSendsItsRules) {
  struct Case {
    GameKindID opener;
    const char *tab, *rules;
    int server, logon, hands;
  };
  logInAtBareTables();
  // The game whose lobby opens the view need not be the one of the tab. The last row also shows
  // that the kind asked of the login server, 199, can differ from the 200 in the game logon.
  for (const Case& each : {Case{GameKindID::MJ, "四川血战", "1,0,552,16,8", 201, 201, 8},
                           Case{GameKindID::FISH, "四川血流", "1,0,552,16,8", 202, 202, 8},
                           Case{GameKindID::JXMJ, "江西麻将", "1,0,37381,0,8", 205, 205, 8},
                           Case{GameKindID::DDZ, "经典斗地主", "1,0,0,32", 200, 200, 4},
                           Case{GameKindID::HLDDZ, "欢乐斗地主", "1,1,7,32", 199, 200, 4}}) {
    SCOPED_TRACE(each.tab);
    // The request is recorded but not answered, so no table opens over the view and the next case
    // can start from here.
    standin.game.withhold<pb::CreateTable_210_1>();
    AllGameManager->disconnect();
    GlobalUserItem->dwGameID = each.opener;
    switchUI(routes::CreateRoomView, {each.opener});
    player.tap(each.tab);
    player.tap(each.logon == 200 ? "Image_createDDZ" : "Image_create");
    player.wait(0.5);

    EXPECT_EQ(standin.login.last<pb::CMDCSCreateTable_200_161>().kindid(), each.server);
    EXPECT_EQ(standin.game.last<pb::CmdGrLogonMobile_1_2>().wgameid(), each.logon);
    EXPECT_EQ(standin.game.last<pb::CreateTable_210_1>().cbgamerule(), each.rules);
    EXPECT_EQ(standin.game.last<pb::CreateTable_210_1>().dwdrawcountlimit(), each.hands);
  }
}

TEST_F(PrivateRoom, TheChoicesOfARoomAreRemembered) {
  logInAtBareTables();
  openUI(routes::CreateRoomView);
  // The view is opened a second time on purpose: one tap on the create button must still ask for a
  // single table.
  openUI(routes::CreateRoomView);
  // Starting from 552, the taps add 128 and 2 and take away 32, which makes the 650 expected
  // below. The second tap on the same number of hands must leave it ticked, as one of them always
  // has to be chosen.
  for (const char* control : {"四川血流", "16局", "16局", "自摸加番", "换三张", "天地胡"}) player.tap(control);
  EXPECT_TRUE(ticked("16局"));
  player.tap("Image_create");
  player.waitForView(routes::MJGameScene);
  EXPECT_EQ(standin.game.count<pb::CreateTable_210_1>(), 1);
  EXPECT_EQ(standin.game.last<pb::CreateTable_210_1>().cbgamerule(), "1,0,650,16,16");

  openUI(routes::CreateRoomView);
  player.wait(1);
  EXPECT_FALSE(player.seesNode("四人三房"));
  EXPECT_TRUE(ticked("16局") && ticked("自摸加番") && ticked("换三张"));
  EXPECT_FALSE(ticked("8局") || ticked("天地胡"));
}

TEST_F(PrivateRoom, AStoredTabThatIsNotOfferedGivesWayAndNoServerIsATip) {
  set("_bLine", "true");
  logInAtBareTables();
  // Both entries are written before the view opens. The stored tab is not on offer under this
  // setting, so the view falls back to another, whose stored rules are then found unusable and
  // replaced by the defaults.
  host().store.setInteger("NewCueGameType201", CreateConfig::JXMJ);
  host().store.setString("NewGameRule201_1", "1,0,552,32,8");
  // The login server answers with a bare 200_160 instead of a server, which has to end in a tip.
  standin.login.on<pb::CMDCSCreateTable_200_161>(
      [](standin::Peer& peer, const auto&) { peer.send(pb::CMDCSCreateTable_200_160()); });
  openUI(routes::CreateRoomView);
  player.tap("Image_create");
  EXPECT_TRUE(player.sees("找不到空闲服务器"));
  EXPECT_FALSE(player.seesNode("江西麻将"));
  EXPECT_EQ(standin.login.last<pb::CMDCSCreateTable_200_161>().kindid(), 201);
  EXPECT_TRUE(logged("The stored rules \"1,0,552,32,8\" of 四川血战 are unusable"));
  EXPECT_EQ(host().store.getString("NewGameRule201_1"), "1,0,552,16,8") << "a cap that no option offers";
}

TEST_F(PrivateRoom, PhrasesAndEmoticonsShareOneCoolDown) {
  logInAtBareTables();
  sitInFullRoom();
  const routes::ChatArgs phrases{.chatMsg = {{1, "大家好"}, {8, "快点吧"}}};
  openUI(routes::ChatView, phrases);
  player.tapText("快点吧");
  EXPECT_EQ(standin.game.last<pb::CMDGRCUserChat_3_201>().dwchatcolor(), 8u);
  // After sending, the view is hidden first and not necessarily gone, so its visibility is what
  // counts.
  EXPECT_FALSE(getView(routes::ChatView)->visible());

  openUI(routes::ChatView, phrases);
  player.tap("Button_bq");
  player.tap("Button_30");
  // The emoticon comes too soon after the phrase and is refused without being sent. After 6
  // seconds the same button works, so only two messages are counted.
  EXPECT_TRUE(player.sees("发言过快"));
  player.wait(6);
  player.tap("Button_30");
  EXPECT_EQ(standin.game.count<pb::CMDGRCUserChat_3_201>(), 2);
  EXPECT_EQ(standin.game.last<pb::CMDGRCUserChat_3_201>().wchatlength(), 2);
  EXPECT_FALSE(player.isOpen(routes::ChatView));
}

TEST_F(PrivateRoom, AVoteKeepsItsButtonsUntilTheOwnAnswerIsRelayed) {
  coins.chairs = 3;
  logInAtBareTables();
  sitInFullRoom();
  // Takes the next chair and wraps around the three: from chair 2 it is chair 0.
  const int other = (AllGameManager->GetMeChairID() + 1) % 3;
  const auto vote = openUI(routes::DismissView, {.dwUserID = userAt(other), .dwCurTime = 2, .playerCount = 3});
  const auto markOf = [&](int chair) {
    // Chairs count from 0, the nodes of the view from 1.
    return player.find<Sprite>(fmt::format("player_{}/Image_bg", chair + 1))->image();
  };
  EXPECT_THAT(markOf(other), testing::EndsWith("Dis_Agree.png"));
  EXPECT_FALSE(player.seesNode("player_4"));

  player.tap("Button_deny");
  // The vote was opened with 2 seconds left, so the wait runs past its end; the clock has to rest
  // at 0 and not go below.
  player.wait(4);
  EXPECT_EQ(standin.game.last<pb::CMDGRRequestReply_210_6>().cbagree(), 0);
  EXPECT_EQ(player.textOf("ListView_txt/Text_3"), "0s");
  EXPECT_TRUE(player.seesNode("Button_agree"));

  // Plays the server's relay of the own answer. Only this removes the buttons and sets the mark;
  // the tap alone did neither.
  vote->updateStatus(GlobalUserItem->dwUserID, false);
  EXPECT_FALSE(player.seesNode("Button_agree"));
  EXPECT_THAT(markOf(AllGameManager->GetMeChairID()), testing::EndsWith("Dis_Refuse.png"));
}

TEST(RoomPassword, OnlySixDigitsAreTaken) {
  Config config;
  host::Settings settings;
  config.declare(settings);
  // Covers nothing at all, a digit too few, one too many, a letter in the last place and a space
  // in front.
  for (const char* wrong : {"", "80471", "8047190", "80471x", " 804719"}) {
    EXPECT_THROW(settings.set("ROOM_PASSWORD", wrong), host::SettingError) << wrong;
  }
  // A refused value must leave the setting as it was.
  EXPECT_EQ(config.ROOM_PASSWORD, "804719");
  settings.set("ROOM_PASSWORD", "013579");
  EXPECT_EQ(config.ROOM_PASSWORD, "013579");
}

}  // namespace
}  // namespace parlour::test
