/*
 * Checks the paging, name lookup and reward parsing of the battle records. The fixture withholds
 * the server's replies to list and name requests, so these are still logged but an answer comes
 * only when a test pushes one with receive. That lets a test hold a request open, lose a reply or
 * choose the order of answers.
 */
#include "DataTest.h"
#include "client/net/AllGameManager.h"

namespace parlour::test {
namespace {

using testing::ElementsAre;
using testing::SizeIs;
using Request = pb::CMDGRGetUserRecordListReq_7_13;
using Page = pb::CMDGRGetUserScoreRecordListResp_7_13;
using enum BattleRecordType;

class BattleRecordTest : public DataTest {
 protected:
  BattleRecordTest() {
    standin.login.withhold<Request>();
    standin.login.withhold<pb::UserNameAndURL_3_600>();
  }

  static BattleRecord& data() { return GDataCenter->getBattleData(); }

  // count is what the page claims to hold, while one record is added whatever its value. Parent 0
  // makes a page of games, another parent a page of that game's rounds.
  static Page page(std::uint32_t parent, int count, std::initializer_list<std::uint32_t> users = {}) {
    Page reply;
    reply.set_wparentrecordid(parent);
    reply.set_wrecordcount(count);
    pb::tagGameScoreRecord& game = *reply.add_gamescorerecord();
    game.set_wservertype(toInt(Friend));
    for (const std::uint32_t user : users) game.add_gamechairscore()->set_dwuserid(user);
    return reply;
  }

  std::vector<int> offsetsAsked() {
    player.settle();
    std::vector<int> offsets;
    for (const Request& request : standin.login.all<Request>()) offsets.push_back(request.wlimitindex());
    return offsets;
  }
};

TEST_F(BattleRecordTest, PagesAreAskedOneAtATimeAndALostReplyFreesTheLock) {
  player.logIn();
  data().reqBattleList(0, Friend);
  // Sent while the first page is still outstanding, this request is dropped: offset 10 shows up
  // once, from the call after the reply.
  data().reqMoreBattleRecord(Friend);
  receive(page(0, 10));
  EXPECT_TRUE(data().recordsHasNextPage());
  data().reqMoreBattleRecord(Friend);
  receive(page(0, 7));
  EXPECT_FALSE(data().recordsHasNextPage());
  EXPECT_THAT(data().battleList[Friend], SizeIs(2));
  EXPECT_THAT(offsetsAsked(), ElementsAre(0, 10));

  data().reqBattleList(5, Friend);
  // No reply comes for page 5, offset 5 * 10 = 50. After 6 seconds the same page can be asked for
  // again.
  player.wait(6);
  data().reqBattleList(5, Friend);
  EXPECT_THAT(offsetsAsked(), ElementsAre(0, 10, 50, 50));
}

TEST_F(BattleRecordTest, StrangersAreAskedOnceAndNameTheRoundsAndTheReplays) {
  // The id does not fit a signed 32-bit integer, so a narrowing conversion on its way to wparentid
  // would show.
  constexpr std::uint32_t kGame = 3'000'000'000;
  player.logIn();
  data().reqBattleList(0, Friend);
  receive(page(0, 1, {11, 12, 11}));
  EXPECT_EQ(standin.login.count<pb::UserNameAndURL_3_600>(), 2);

  pb::UserNameAndURLResp_3_601 name;
  // bsuccess is left unset here, so user 12 stays without a name.
  name.set_dwuserid(12);
  receive(name);
  name.set_dwuserid(11);
  name.set_bsuccess(true);
  name.set_sznickname("老张");
  receive(name);
  receive(page(kGame, 10, {11, 12}));
  const auto& seats = std::get<GameRecord>(data().replayList.at(0)).GameChairScore;
  EXPECT_EQ(seats.at(0).name->szUserName, "老张");
  EXPECT_FALSE(seats.at(1).name);
  EXPECT_EQ(AllGameManager->playerInfoList.at(11).szUserName, "老张");

  data().reqMoreBattleReplay(Friend);
  EXPECT_THAT(offsetsAsked(), ElementsAre(0, 10));
  EXPECT_EQ(standin.login.last<Request>().wparentid(), kGame);
}

TEST_F(BattleRecordTest, AMatchKeepsEachRewardWithItsOwnAmount) {
  player.logIn();
  data().reqBattleList(0, Free);
  Page reply;
  pb::tagMatchScoreRecord& match = *reply.add_matchscorerecord();
  // Type 0 and amount 0 are both dropped. The two lists run in parallel, so a dropped half must
  // take its partner along: 6 keeps 500 and 4 keeps 2.
  for (const auto& [type, amount] : {std::pair{0, 9}, {6, 500}, {1, 0}, {4, 2}}) {
    match.add_dwcurrencytype(type);
    match.add_decurrencynum(amount);
  }
  receive(reply);
  EXPECT_THAT(std::get<MatchRecord>(data().battleList[Match].at(0)).rewards.currencyArray,
              ElementsAre(RewardEntry{6, 500}, RewardEntry{4, 2}));
}

}  // namespace
}  // namespace parlour::test
