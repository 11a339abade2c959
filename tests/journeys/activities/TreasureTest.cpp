/*
 * Checks the treasure contest: its rounds, their countdowns and the ranking. TreasureContest::open
 * enters from the lobby, tapRound picks a round from the list, and push sends a ranking as if from
 * the server and gives the client a second to draw it. The remaining helpers read rows and clock
 * digits back from the screen, so the checks compare what the player would see.
 */
#include "standin/areas/Treasure.h"

#include "client/packages/mvc/mvc.h"
#include "client/routes/Activities.h"
#include "client/routes/Rooms.h"
#include "proto/MixDataServerProtobuf.pb.h"
#include "support/Journey.h"

namespace parlour::test {
namespace {

using RankRequest = pb::FreeTreasureRankRequest_650_652;
using RankReply = pb::FreeTreasureRankReply_650_653;

constexpr std::int64_t kHour = 3600;

class TreasureContest : public Journey {
 protected:
  void open() {
    player.logIn();
    player.tap("Button_Treasure");
    player.wait(1);
  }
  void tapRound(int id) {
    // Rounds count from 1 and list items from 0; row does the same for places.
    player.tap(player.find<ListView>("list_left")->item(id - 1));
    player.wait(1);
  }
  void push(const RankReply& reply) {
    standin.login.push(reply);
    player.wait(1);
  }
  TableView* ranks() { return player.find<TableView>("ranks"); }
  Node* row(int place) { return ranks()->cellAt(place - 1)->child("child"); }
  static std::string digitsOf(const Node* display) {
    std::string digits;
    // The digits sit in nodes time1, time2 and so on, and the first missing number ends the loop.
    // For 12:00 to 14:00 the result is 12001400.
    for (int i = 1; const auto* digit = display->findChild(fmt::format("time{}", i)); ++i)
      digits += digit->displayedText();
    return digits;
  }
};

TEST_F(TreasureContest, ThePlayerSwitchesRoundsReadsTheRulesAndOpensARivalsCard) {
  open();
  EXPECT_EQ(standin.login.last<RankRequest>().uactid(), 2u);
  EXPECT_EQ(digitsOf(player.find("timesel")), "12001400");
  EXPECT_TRUE(digitsOf(player.find("Node_time")).starts_with("0159"));
  EXPECT_EQ(player.textOf("Image_GoldBg/val"), "5.88万");

  tapRound(3);
  EXPECT_EQ(player.textOf("timetips/Text"), "未开启");
  EXPECT_EQ(ranks()->cellCount(), 0);
  EXPECT_TRUE(digitsOf(player.find("Node_empty")).starts_with("0259"));
  tapRound(3);
  // One request for the round shown on opening and one for round 3; tapping the chosen round again
  // sends none.
  EXPECT_EQ(standin.login.count<RankRequest>(), 2);

  tapRound(1);
  EXPECT_EQ(player.textOf("timetips/Text"), "已结束");
  EXPECT_FALSE(player.seesNode("Node_empty"));
  EXPECT_TRUE(player.seesNode("mynode/tag_bw"));
  EXPECT_FALSE(player.seesNode("mynode/jfbg"));

  player.tap("btn_hdgz");
  const int lines = player.find<ListView>("scroll")->itemCount();
  EXPECT_TRUE(player.sees("排名与奖励"));
  player.tap("btn_exit");
  player.tap("btn_hdgz");
  // Opening the rules a second time must not append their lines to those already in the list.
  EXPECT_EQ(player.find<ListView>("scroll")->itemCount(), lines);
  player.tap("btn_exit");

  // Read before the tap, since it is compared with the card that opens next.
  const std::string rival = row(2)->child("name")->displayedText();
  player.tap(row(2)->child("title"));
  player.wait(1);
  EXPECT_EQ(player.textOf("Text_Name"), rival);
  EXPECT_FALSE(player.seesNode("Button_Name"));
}

TEST_F(TreasureContest, ARowShowsItsFirstRewardAndTheOwnRowRepeatsThePlayersEntry) {
  open();
  RankReply reply;
  // Eight letters fit, and the ninth turns the end into dots. Both entries win gold, but the
  // second also gets a chest, and the item takes precedence as the reward shown.
  for (const char* name : {"ABCDEFGH", "ABCDEFGHI"}) {
    auto& entry = *reply.add_strankdata();
    entry.set_szname(name);
    auto& gold = *entry.add_astrewardcurrency();
    gold.set_uitemid(6);
    gold.set_uitemnum(500);
  }
  auto& chest = *reply.mutable_strankdata(1)->add_astrewarditem();
  chest.set_uitemid(11);
  chest.set_uitemnum(2);
  reply.set_uselfrank(2);
  push(reply);
  EXPECT_EQ(row(1)->child("name")->displayedText(), "ABCDEFGH");
  EXPECT_TRUE(row(1)->child("jlbg/nums")->displayedText().ends_with("x500"));
  EXPECT_EQ(player.textOf("mynode/name"), "ABCDEFGH...");
  EXPECT_EQ(player.textOf("mynode/jlbg/nums"), "白银宝箱x2");

  // Place 57 is beyond the two entries sent, so the own row is built from the player's own name,
  // place and score.
  reply.set_uselfrank(57);
  reply.set_iselfscore(900);
  push(reply);
  EXPECT_EQ(player.textOf("mynode/name"), "幸运牌友");
  EXPECT_EQ(player.textOf("mynode/Text_tag"), "57");
  EXPECT_EQ(player.textOf("mynode/jfbg/nums"), "900");
}

TEST_F(TreasureContest, AnotherRoundsRankingIsDroppedAndBlankRowsTakeNoTap) {
  open();
  const int listed = ranks()->cellCount();
  RankReply empty;
  // Round 2 is on screen, so a ranking for round 1 must change nothing. The same empty ranking for
  // round 2 leaves five blank rows.
  empty.set_uactid(1);
  push(empty);
  EXPECT_EQ(ranks()->cellCount(), listed);

  empty.set_uactid(2);
  push(empty);
  EXPECT_EQ(ranks()->cellCount(), 5);
  player.tapAt(row(1)->child("title")->worldPosition());
  EXPECT_FALSE(player.isOpen(routes::MyheadView));
}

TEST_F(TreasureContest, TheWaitIsCountedToTheRoundChosenLast) {
  const std::int64_t now = standin.now();
  standin.area<standin::Treasure>().rounds = {{now + 5 * kHour, now + 6 * kHour},
                                              {now + 101 * kHour, now + 102 * kHour}};
  open();
  EXPECT_EQ(standin.login.last<RankRequest>().uactid(), 1u);
  tapRound(2);
  // Twenty looks span two seconds, long enough for a countdown left over from round 1 to overwrite
  // the digits. Just under 101 hours reads 100:59:5x; the six nodes have no room for the last
  // digit, so the text holds still.
  for (int look = 0; look < 20; ++look) {
    player.wait(0.1);
    EXPECT_EQ(digitsOf(player.find("Node_empty")), "100595");
  }

  standin.login.push(pb::FreeTreasureInfoReply_650_651());
  player.settle();
  player.tap("btn_sx");
  EXPECT_EQ(standin.login.count<RankRequest>(), 2);
  player.tap("Button_Join");
  EXPECT_TRUE(player.isOpen(routes::FreeTableLayer));
  EXPECT_FALSE(player.isOpen(routes::GameLobbyLayer));
}

}  // namespace
}  // namespace parlour::test
