/*
 * Checks the profile card and its editors: what is shown, what the save request carries and what
 * the client's user model keeps afterwards. Profile::open reaches the card through the lobby,
 * while the later tests open views by route to pass arguments or to use one editor alone. Battle
 * records are dispatched straight to the client, and bestHand turns the drawn tiles into text that
 * can be compared.
 */
#include "client/app/Lobby/PlayerInfo/BestHand.h"
#include "client/packages/mvc/mvc.h"
#include "client/routes/Activities.h"
#include "client/routes/Common.h"
#include "proto/MixDataServerProtobuf.pb.h"
#include "support/Journey.h"

namespace parlour::test {
namespace {

using Save = pb::CMDMBSetUserInfoRequest_600_605;

class Profile : public Journey {
 protected:
  void open() {
    player.logIn();
    player.tap("Panel_Player");
    player.wait(1);
  }
  std::string sexIcon() { return player.find<Sprite>("Image_sex")->image(); }

  // "#" for a tile that lies face down, else its suit and point, and "*" after a wild one.
  std::string bestHand() {
    std::string hand;
    for (const Node* tile : player.find("Panel_PaiXing")->children()) {
      // Other children of the panel are not tiles; the tag tells them apart.
      if (tile->tag() != 1000) continue;
      const auto prints = tile->children();
      const std::string face = prints.empty() ? "" : dynamic_cast<Sprite&>(*prints[0]).image();
      // An image name ending in 0_5.png gives 0_5: the last seven characters, cut to three. A name
      // that is not empty must therefore have at least seven.
      hand += face.empty() ? "#" : face.substr(face.size() - 7, 3);
      hand += prints.size() == 2 ? "* " : " ";
    }
    return hand;
  }
};

TEST(FanNames, FollowTheTableOfTheGame) {
  // The spaces are part of the result: two between names, three before the closing word. Where no
  // name is found, as in the last case, the closing word is left out too.
  EXPECT_EQ(profile::fanNames(GameKindID::JXMJ, 1 | 32), "屁胡   自由场");
  EXPECT_EQ(profile::fanNames(GameKindID::XLCH, 524288 | 64), "清一色  门清   自由场");
  EXPECT_EQ(profile::fanNames(GameKindID::MJ, 65536), "");
}

TEST_F(Profile, ThePlayerEditsTheOwnCardAndARefusalRestoresTheGender) {
  open();
  EXPECT_FALSE(player.seesNode("Text_bdsj1"));
  player.tap("Button_Name");
  player.type("EditBox_name", "小满小满小满");
  player.tap("Panel_Woman");
  player.tap("Image20");
  player.tap("Button_yes");
  player.waitForText("信息修改成功");
  EXPECT_EQ(player.textOf("Text_Name"), "小满小满小...");
  EXPECT_EQ(standin.player().head, "20");
  EXPECT_EQ(sexIcon(), "lobby/Myhead/xingbie_1.png");
  EXPECT_EQ(GlobalUserItem->cbGender, 1);

  player.tap("Button_Name");
  EXPECT_EQ(player.textOf("setusermsg/tips"), "2000");
  player.type("EditBox_name", "锦城雀神");
  player.tap("Panel_Men");
  player.tap("Button_yes");
  player.waitForText("这个昵称已经有人使用了");
  // The request carried the new gender, 0, but the refusal must bring icon and model back to 1.
  // The head was not touched in this edit, so the one saved before is sent along.
  EXPECT_EQ(standin.login.last<Save>().cbgender(), 0);
  EXPECT_EQ(standin.login.last<Save>().szheadurl(), "20");
  EXPECT_EQ(sexIcon(), "lobby/Myhead/xingbie_1.png");
  EXPECT_EQ(GlobalUserItem->cbGender, 1);
}

TEST_F(Profile, ShowsTheFiguresAndTheHandOfTheChosenGameAndZerosForOneNeverPlayed) {
  open();
  pb::CmdSBattleRecord_3_19 card;
  auto& record = *card.add_recordarray();
  record.set_wkindid(201);
  // One win, one loss and one flight make 3 games, and 1 of 3 is 33.33%. The 2 first and 5 third
  // places add up to the 7 checked under item2.
  record.set_uwin(1);
  record.set_ulose(1);
  record.set_uflee(1);
  record.set_umatchfirst(2);
  record.set_umatchthird(5);
  auto& hand = *record.mutable_stusercard();
  // In a tile byte the high half is the suit and the low half the point, so 0x12 is 1_2. The first
  // meld shows three tiles face down and 0_5; the second is sorted with its eaten tiles into 1_1
  // 1_2 1_3. The hand tile and the winning tile follow the melds, and the tiles set in cbpram1 and
  // cbpram2 are marked wild.
  for (const auto& [kind, centre] : {std::pair{16, 0x05}, {1, 0x12}, {1, 0x27}}) {
    auto& meld = *hand.add_stweave();
    meld.set_cbweavekind(kind);
    meld.set_cbcentercard(centre);
  }
  hand.mutable_stweave(1)->add_cbeatcards(0x11);
  hand.mutable_stweave(1)->add_cbeatcards(0x13);
  hand.add_icardidata()->set_pbbyte(0x13);
  hand.add_ihucard()->set_pbbyte(0x31);
  hand.set_cbpram1(0x05);
  hand.set_cbpram2(0x13);
  GDispatcher->dispatch(card);
  EXPECT_EQ(player.textOf("Text_JuShu"), "3");
  EXPECT_EQ(player.textOf("Text_ShengLv"), "33.33%");
  EXPECT_EQ(bestHand(), "# # # 0_5* 1_1 1_2 1_3* 2_7 1_3* 3_1 ");
  EXPECT_FALSE(player.seesNode("Image_PaiXing"));

  // The record above has no entry for this game, so the rate is a bare 0 without a percent sign
  // and a picture replaces the hand.
  player.tap("Button_Fish");
  EXPECT_EQ(player.textOf("Text_ShengLv"), "0");
  EXPECT_EQ(bestHand(), "");
  EXPECT_TRUE(player.seesNode("Image_PaiXing"));

  EXPECT_FALSE(player.seesNode("item3"));
  player.tap("item2");
  EXPECT_EQ(player.textOf("tjrcs"), "7");
  player.tap("Button_jx");
  EXPECT_EQ(player.textOf("Text_Golden"), "x0");
}

TEST_F(Profile, OnlyTheOwnCardFromTheLobbyHasAllControls) {
  set("bQuick", "false");
  player.logIn();
  using enum routes::ProfileDisplay;
  // Without a userId the card is the player's own. Binding needs the own card and WithBinding
  // together: the last case asks for it with another user's id and gets neither control.
  const struct {
    routes::MyheadArgs args;
    bool canEdit, canBind;
  } cases[] = {{{.display = WithBinding}, true, true},
               {{.userId = standin.player().id}, true, false},
               {{.display = AtTable}, false, false},
               {{.bindSuccess = true, .userId = 200001, .display = WithBinding}, false, false}};
  for (const auto& [args, canEdit, canBind] : cases) {
    openUI(routes::MyheadView, args);
    player.wait(1);
    EXPECT_EQ(bool{player.seesNode("Button_Name")}, canEdit);
    EXPECT_EQ(bool{player.seesNode("Button_binding")}, canBind);
    EXPECT_TRUE(player.seesNode("phone_not"));
    closeUI(routes::MyheadView);
  }
}

TEST_F(Profile, TheSmallEditorsChangeOneThingEach) {
  player.logIn();
  openUI(routes::EditHeadView);
  player.tap("Image_head_6");
  EXPECT_TRUE(player.sees("当前已选中：头像6"));
  player.tap("Button_yes");

  openUI(routes::EditNameView);
  player.tap("Button_yes");
  EXPECT_TRUE(player.sees("修改昵称不能为空！"));
  closeUI(routes::TipsView);
  player.type("EditBox_name", "一二三四五六七八");
  player.tap("Button_yes");
  // The eighth character is cut off. The head chosen in the other editor must survive the change
  // of name.
  EXPECT_EQ(GlobalUserItem->szNickName, "一二三四五六七");
  EXPECT_EQ(GlobalUserItem->szThirdPartyUrl, "6");

  openUI(routes::EditNameView);
  EXPECT_EQ(player.textOf("Tips_desc"), "本次修改需要话费 2000 金币");
}

}  // namespace
}  // namespace parlour::test
