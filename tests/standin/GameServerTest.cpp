#include "StandinTest.h"
#include "proto/Correspond.pb.h"
#include "proto/PersonalTable.pb.h"
#include "proto/gameUserCmd.pb.h"
#include "proto/immediateMatch.pb.h"
#include "standin/areas/Offers.h"
#include "standin/areas/Relief.h"
#include "standin/areas/Season.h"
#include "standin/games/FreeTables.h"
#include "standin/games/Matches.h"
#include "standin/games/PrivateRooms.h"
#include "support/CoinDealer.h"

namespace parlour::test {
namespace {

using namespace standin;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// A private room does not deal its first hand before this, and at a free table it asks for the
// next one.
constexpr Command kReady{100, 2};
constexpr int kKind = kinds::kBloodBattle;

class GameServer : public StandinTest {
 protected:
  // The body runs after the members below are initialised, so `script` and `tables` are ready to
  // use here. A test that needs another kind of game scripted has to deal it itself.
  GameServer() {
    tables.deal({kKind, kinds::kFishing}, CoinDealer::factory(script));
    logOn();
  }

  // Connects the game link anew and sends the password that the last logon handed out, so logOn()
  // must have come first. The room is returned even if it refuses the player; the refusal shows in
  // the news.
  Room& enter(RoomType type, int kind = kKind) {
    Room& room = standin.area<RoomList>().get(kind, type);
    connect(game, room.port);
    pb::CmdGrLogonMobile_1_2 logon;
    logon.set_dwuserid(me.id);
    logon.set_szpassword(login.last<pb::LogonSucess_100_100>().szdynamicpass());
    send(game, logon);
    return room;
  }

  // Enters a private room and leaves the player seated at a new table of his own, with a limit of
  // `hands`.
  void createRoom(int hands) {
    enter(RoomType::Private);
    pb::CreateTable_210_1 request;
    request.set_dwdrawcountlimit(hands);
    request.set_cbgamerule("1,0,552,16,8");
    send(game, request);
  }

  // Without a table number the room finds the seat itself, as the free tables and the matches do.
  void sitDown(int table = kNowhere) {
    pb::CMDGRUserSitDown_3_3 request;
    request.set_wtableid(table);
    send(game, request);
  }

  // A number that belongs to no table is answered too, with a server id of 0.
  pb::CMDMBSearchResult_200_207 search(const std::string& number) {
    pb::CMDMBSearchServerTable_200_206 request;
    request.set_szserverid(number);
    send(login, request);
    return login.last<pb::CMDMBSearchResult_200_207>();
  }

  // With a `parent` of 0 the reply lists whole games; with the draw id of a private room it lists
  // that room's hands. `first` is the index at which the page begins. The server type is 16 for
  // private rooms and 4 for timed matches in the tests below.
  pb::CMDGRGetUserScoreRecordListResp_7_13 records(int serverType, std::uint32_t parent = 0, int first = 0) {
    pb::CMDGRGetUserRecordListReq_7_13 request;
    request.set_dwkingid(1);
    request.set_wservertype(serverType);
    request.set_wparentid(parent);
    request.set_wlimitindex(first);
    send(login, request);
    return login.last<pb::CMDGRGetUserScoreRecordListResp_7_13>();
  }

  // Waits for one more message of these words than there were at the call, since said() keeps the
  // old ones: a second waitFor("end") needs a second hand to end. It gives up after 400 * 0.25 =
  // 100 seconds. The assertion leaves only this function, so a test runs on after the failure.
  void waitFor(const std::string& words) {
    const auto heard = [&] { return std::ranges::count(said(game), words); };
    const auto before = heard();
    for (int step = 0; step < 400 && heard() == before; ++step) wait(0.25);
    ASSERT_GT(heard(), before) << words;
  }

  static std::vector<std::string> said(const Line& line) {
    std::vector<std::string> words;
    for (const auto& message : line.all<pb::CMDCMSystemMessage_100_200>()) words.push_back(message.szstring());
    return words;
  }

  // The news of the game link without the users' comings and goings, the balances and what each hand earns.
  std::vector<std::string> plot() {
    // Reading the news uses it up, which is why some tests call plot() merely to drop what has
    // come so far.
    std::vector<std::string> ids = game.news();
    const std::set<std::string> asides{"3/100", "3/102", "10/18", "3/106", "6/16"};
    std::erase_if(ids, [&](const std::string& id) { return asides.contains(id); });
    return ids;
  }

  // Tests change this after the constructor has given it to the factory, and do so before the hand
  // that it is meant for.
  CoinDealer::Script script;
  Tables& tables = standin.area<Tables>();
  PrivateRooms& privateRooms = standin.area<PrivateRooms>();
};

TEST_F(GameServer, RefusesAWrongPasswordAndAPlayerTooRichForTheRoom) {
  // enter() sends the password that the logon gave, so changing the account's own makes the sent
  // one wrong. It is put back before the second try, which leaves the gold as the reason for that
  // refusal.
  const std::string password = std::exchange(me.gamePassword, "another");
  enter(RoomType::Free);
  me.gamePassword = password;
  me.gold = 9'000'000;
  enter(RoomType::Free);
  // The attempt to sit adds nothing to the news, which holds just the two refusals.
  sitDown();
  EXPECT_THAT(game.news(), ElementsAre("1/101", "1/101"));
}

TEST_F(GameServer, APrivateRoomPlaysItsHandsAndKeepsTheirReplays) {
  // Without an invented past, the first record below can only be the room that this test plays.
  standin.area<Records>().inventedGames = 0;
  const std::int64_t cards = me.roomCards;
  createRoom(2);
  EXPECT_THAT(plot(), ElementsAre("2/101", "2/103", "1/102", "210/2", "210/9", "100/200"));
  EXPECT_EQ(me.roomCards, cards - 2);

  wait(20);
  EXPECT_THAT(said(game), ElementsAre("snapshot")) << "no deal before the player is ready";
  send(game, kReady);
  waitFor("end");
  send(game, kReady);
  waitFor("final");
  EXPECT_EQ(me.lockServerId, 0);

  // The room's total is 6 after two hands. The second hand alone scored 3, so the total is a sum
  // over the hands and not the last score.
  const auto room = records(16).gamescorerecord().at(0);
  EXPECT_EQ(room.gamechairscore(0).ltotalscore(), 6);
  const auto rounds = records(16, room.dwdrawid());
  ASSERT_EQ(rounds.wrecordcount(), 2);
  EXPECT_EQ(rounds.gamescorerecord(1).gamechairscore(0).lscore(), 3);

  pb::CMDGRReplayRecordReq_7_15 replay;
  replay.set_dwrecordid(rounds.gamescorerecord(1).dwdrawid());
  send(login, replay);
  EXPECT_EQ(login.last<pb::CMDGRReplayRecordResp_7_15>().wrecordcount(), 2);
  // The replayed hand was the room's last and so closes with "final", where an earlier hand closes
  // with "end".
  EXPECT_THAT(said(login), ElementsAre("deal", "final"));
}

TEST_F(GameServer, AVoteFailsOnOneRefusalAndElseEndsTheRoomAfterTheEndMessage) {
  // Keeps the hand running through both votes, which take five seconds each here.
  script.seconds = 100;
  createRoom(4);
  send(game, kReady);
  waitFor("deal");
  plot();

  privateRooms.botVote = PrivateRooms::BotVote::Refuse;
  send(game, pb::CMDGRCancelRequest_210_5());
  wait(5);
  // One refusal settles the vote after two 210/6, while the unanimous vote below takes four, one
  // for each chair.
  EXPECT_THAT(plot(), ElementsAre("210/5", "210/6", "210/6", "210/7"));
  EXPECT_EQ(game.last<pb::CMDGRRequestResult_210_7>().cbresult(), 0);

  // Read while the hand is still running, to show afterwards that cutting it short changed
  // nothing.
  const std::int64_t seasonExp = standin.area<Season>().standingOf(me).exp;
  privateRooms.botVote = PrivateRooms::BotVote::Agree;
  send(game, pb::CMDGRCancelRequest_210_5());
  wait(5);
  // The dealer's "final", a 100/200, has to come before the result in 210/7.
  EXPECT_THAT(plot(), ElementsAre("210/5", "210/6", "210/6", "210/6", "210/6", "100/200", "210/7"));
  EXPECT_EQ(said(game).back(), "final");
  EXPECT_EQ(tables.tableOf(me), nullptr);
  EXPECT_THAT(game.all<pb::SUBGRWARORDERGETEXP_3_106>(), IsEmpty()) << "the hand cut short earns no season experience";
  EXPECT_EQ(standin.area<Season>().standingOf(me).exp, seasonExp);
}

TEST_F(GameServer, ASeatOutlivesItsLinkAndTheVoteIsToldAfterTheSnapshot) {
  script.seconds = 100;
  // With the bots abstaining, the vote stays open until the player is back.
  privateRooms.botVote = PrivateRooms::BotVote::Abstain;
  createRoom(4);
  send(game, kReady);
  waitFor("deal");
  standin.game.cut();
  // The table is still found through the account although the link is cut, because the seat is
  // kept.
  privateRooms.startVote(*tables.tableOf(me), 1);
  wait(10);

  logOn();
  // The logon names the room that holds the seat. Any other room refuses the player, and entering
  // that one brings him back to it.
  const int lock = static_cast<int>(login.last<pb::LogonSucess_100_100>().dwlockserverid());
  enter(RoomType::Free);
  EXPECT_EQ(game.news().back(), "1/101") << "no second seat";
  EXPECT_EQ(enter(RoomType::Private).id, lock);
  EXPECT_THAT(plot(), Not(Contains("210/17")));
  // Entering alone does not tell of the vote. The client asks for the scene with this message, and
  // the answer gives the table, the snapshot and then the vote.
  send(game, pb::CMDGFGameOption_100_1());
  EXPECT_THAT(plot(), ElementsAre("210/9", "100/200", "210/17"));
  // Chair 1 began the vote and so counts as agreed. Ten of the vote's sixty seconds have passed,
  // which leaves 50.
  EXPECT_THAT(game.last<pb::CancelTableSync_210_17>().brequestreply(), ElementsAre(false, true, false, false));
  EXPECT_EQ(game.last<pb::CancelTableSync_210_17>().dwcurtime(), 50u);
}

TEST_F(GameServer, AGuestLeavesAStandingRoomAndAnOwnerGetsTheCardsBack) {
  EXPECT_EQ(search("999999").dwserverid(), 0u);
  const auto standing = search(PrivateRooms::standingNumber(kKind));
  EXPECT_EQ(static_cast<std::uint32_t>(enter(RoomType::Private).id), standing.dwserverid());
  sitDown(static_cast<int>(standing.dwtableid()));
  EXPECT_EQ(game.last<pb::CMDGRPersonalTableTip_210_9>().szserverid(), "100201");
  // A guest may not dissolve the room, so he gets 3/103 and keeps his seat until he stands up.
  send(game, pb::CMDGRHostDissumeGame_210_11());
  EXPECT_EQ(game.news().back(), "3/103");
  send(game, pb::CMDGRUserStandUp_3_4());
  EXPECT_EQ(game.last<pb::CMDGRUserStatus_3_102>().userstatus(0).cbuserstatus(), 1);

  // Read before the room is paid for. Dissolving it before the first hand has to bring the balance
  // back to this.
  const std::int64_t cards = me.roomCards;
  createRoom(8);
  const std::string number = privateRooms.numberOf(me);
  EXPECT_NE(search(number).dwserverid(), 0u);
  plot();
  send(game, pb::CMDGRHostDissumeGame_210_11());
  EXPECT_THAT(plot(), ElementsAre("210/4"));
  EXPECT_EQ(game.last<pb::CMDGRUserStatus_3_102>().dwuserid(), me.id);
  EXPECT_EQ(game.last<pb::CMDGRUserStatus_3_102>().userstatus(0).cbuserstatus(), 1);
  EXPECT_EQ(me.roomCards, cards);
  EXPECT_EQ(search(number).dwserverid(), 0u);
}

TEST_F(GameServer, AFreeTableMatchesAnewForEachHandAndMovesGold) {
  const std::int64_t gold = me.gold;
  script.winner = tables.playerChair;
  enter(RoomType::Free);
  sitDown();
  // Leaving at once withdraws the player from the matching, so ten seconds later no table has said
  // a word.
  send(game, pb::CMDGRLEAVEMATCH_10_5());
  wait(10);
  EXPECT_THAT(said(game), IsEmpty());

  sitDown();
  waitFor("end");
  // The hand wins 300 and the table takes 100, a net gain of 200.
  EXPECT_EQ(game.last<pb::SUBGRUPDATEUSERTREASURE_10_18>().lgold(), gold - 100 + 300);
  for (int hand = 0; hand < 2; ++hand) {
    send(game, kReady);
    waitFor("end");
  }
  // Three hands gave three snapshots, one for the new table of each. The third hand also earned
  // the first draw of the wheel.
  EXPECT_EQ(std::ranges::count(said(game), "snapshot"), 3);
  EXPECT_EQ(game.last<pb::CMDGRActZPStatus_14_3>().wtotalcount(), 1);

  send(game, pb::CMDGRUserStandUp_3_4());
  EXPECT_EQ(game.last<pb::cbUserMatchStatus_10_11>().status(), 0);
  EXPECT_EQ(me.lockServerId, 0);
}

// A fresh account has done nothing that a task or an activity counts. One won hand at a free table then counts once,
// for the free-table task, the wins, the battle activity, the wheel and the newbie winnings alike.
TEST_F(GameServer, CountersStartFromWhatTheAccountHasDoneAndAFreeHandCountsOnce) {
  // Gathers seven counts in a fixed order: the tasks 3, 4 and 8, the battle activity's JoinCount
  // and FirstCount, the progress of the wheel's first task, and the newbie winnings in gold.
  const auto counters = [&] {
    std::vector<std::int64_t> counts;
    send(login, pb::CMDGPTaskLoadInfoReq_3_240());
    const auto tasks = login.last<pb::CMDGPTaskLoadInfoResp_3_250>();
    for (const int task : {3, 4, 8}) {
      counts.push_back(std::ranges::find(tasks.taskstatus(), task, &pb::tagTaskStatus::wtaskid)->wtaskprogress());
    }
    pb::DBOGPActivityUserResultReq_3_400 request;
    for (const int activity : {1, 2}) {
      request.set_wactivityid(activity);
      send(login, request);
      const Json status = *Json::parse(login.last<pb::DBOGPActUserStaJson_3_408>().szjson());
      if (activity == 1) counts.insert(counts.end(), {status["JoinCount"].integer(), status["FirstCount"].integer()});
      if (activity == 2) counts.push_back(status["TaskArray"][0]["TaskProgress"].integer());
    }
    pb::PullActivity_11_271 pull;
    pull.set_id(Offers::kNewbieWinnings);
    send(login, pull);
    counts.push_back((*Json::parse(login.last<pb::SUBGRACTIVITYNEW_11_270>().content()))[0]["curAccWinGold"].integer());
    return counts;
  };
  EXPECT_THAT(counters(), ElementsAre(0, 0, 0, 0, 0, 0, 0));

  script.winner = tables.playerChair;
  enter(RoomType::Free);
  sitDown();
  waitFor("end");
  EXPECT_THAT(counters(), ElementsAre(1, 1, 0, 1, 0, 1, 300));
  // The first draw comes at the third hand, so after one hand 3 - 1 = 2 are left.
  EXPECT_EQ(game.last<pb::CMDGRActZPStatus_14_3>().wnextcount(), 2);
}

// Each task counts the deeds of its own game, of the day that the stand-in's local clock reads, and only hands that
// ended: every count and claim begins again at midnight.
TEST_F(GameServer, ATaskCountsTheHandsOfItsGameThatEndedTodayInItsHours) {
  tables.deal({kinds::kLandlord}, CoinDealer::factory(script));
  constexpr std::int64_t kMorning = 1'715'731'200 + 10 * 3600;  // 15 May 2024, 10:00 UTC
  clock.zone = std::chrono::hours(0);
  script.winner = tables.playerChair;
  const auto progress = [&] {
    send(login, pb::CMDGPTaskLoadInfoReq_3_240());
    std::vector<int> counts;
    const auto reply = login.last<pb::CMDGPTaskLoadInfoResp_3_250>();
    for (const auto& task : reply.taskstatus()) {
      // The set only filters. The counts keep the order of the reply, and the expectations below
      // rely on its listing the tasks by rising number.
      if (std::set{3, 4, 6, 9, 10, 11}.contains(task.wtaskid())) counts.push_back(task.wtaskprogress());
    }
    return counts;
  };
  const auto playFree = [&](int kind, std::int64_t at) {
    clock.set(at);
    enter(RoomType::Free, kind);
    sitDown();
    waitFor("end");
  };
  clock.set(kMorning);
  // The tasks 3 (free mahjong hands), 4 (mahjong wins), 6 (private hands), 9 (mahjong hands from 12:00 until 14:00),
  // 10 (Dou Di Zhu hands) and 11 (Dou Di Zhu wins).
  EXPECT_THAT(progress(), ElementsAre(0, 0, 0, 0, 0, 0));
  playFree(kKind, kMorning);
  EXPECT_THAT(progress(), ElementsAre(1, 1, 0, 0, 0, 0));
  // Half past twelve lies within the hours of task 9, so its count stays at 0 only because the
  // game is another one.
  playFree(kinds::kLandlord, kMorning + 2 * 3600 + 1800);
  EXPECT_THAT(progress(), ElementsAre(1, 1, 0, 0, 1, 1)) << "a hand of Dou Di Zhu";
  playFree(kKind, kMorning + 3 * 3600);
  EXPECT_THAT(progress(), ElementsAre(2, 2, 0, 1, 1, 1)) << "a mahjong hand at 13:00";

  script.seconds = 100;
  createRoom(4);
  send(game, kReady);
  waitFor("deal");
  privateRooms.botVote = PrivateRooms::BotVote::Agree;
  send(game, pb::CMDGRCancelRequest_210_5());
  wait(5);
  EXPECT_THAT(progress(), ElementsAre(2, 2, 0, 1, 1, 1)) << "a hand cut short by the room's dissolution";

  pb::CMDGPTaskRewardReq_3_242 claim;
  claim.set_wtaskid(4);
  send(login, claim);
  EXPECT_TRUE(login.last<pb::CMDGPTaskResult_3_252>().bsuccessed());
  // Fourteen hours after ten in the morning is midnight exactly, the first moment of the next day.
  // The task claimed a moment ago is back at status 0 as well.
  clock.set(kMorning + 14 * 3600);
  EXPECT_THAT(progress(), ElementsAre(0, 0, 0, 0, 0, 0)) << "the next day";
  const auto tasks = login.last<pb::CMDGPTaskLoadInfoResp_3_250>().taskstatus();
  EXPECT_EQ(std::ranges::find(tasks, 4u, &pb::tagTaskStatus::wtaskid)->cbtaskstatus(), 0);
}

// The wheel earns a draw at the day's third, sixth and ninth free hands and no more, as its three tasks say; once they
// are spent the table reads 0 draws and 0 hands to go until the next day, when it starts from nothing again.
TEST_F(GameServer, TheWheelEarnsTheDrawsOfItsTasksOnceADay) {
  // What the game link tells: the draws that are left, and the hands still to play for the next
  // one.
  const auto table = [&] {
    const auto status = game.last<pb::CMDGRActZPStatus_14_3>();
    return std::vector<std::int64_t>{status.wtotalcount(), status.wnextcount()};
  };
  // The same wheel as the login link tells it: the draws left, and the progress of the third task,
  // which is complete at nine hands.
  const auto wheel = [&] {
    pb::DBOGPActivityUserResultReq_3_400 request;
    request.set_wactivityid(2);
    send(login, request);
    const Json status = *Json::parse(login.last<pb::DBOGPActUserStaJson_3_408>().szjson());
    return std::vector{status["LeftCount"].integer(), status["TaskArray"][2]["TaskProgress"].integer()};
  };
  const auto spin = [&] {
    pb::SUBGPACTREJson_3_410 request;
    request.set_wacticityid(2);
    send(login, request);
    return login.last<pb::SUBGPACTIVITYREWARDRESULT_3_404>().cbrewardsuccess() == 1;
  };
  enter(RoomType::Free);
  EXPECT_THAT(table(), ElementsAre(0, 3));
  EXPECT_THAT(wheel(), ElementsAre(0, 0));
  EXPECT_FALSE(spin());
  // Ten hands are one more than the last task asks for. The tenth adds neither a draw nor
  // progress, so the counts stay at 3 and 9.
  for (int hand = 0; hand < 10; ++hand) {
    hand == 0 ? sitDown() : send(game, kReady);
    waitFor("end");
  }
  EXPECT_THAT(table(), ElementsAre(3, 0));
  EXPECT_THAT(wheel(), ElementsAre(3, 9));
  for (int draw = 0; draw < 3; ++draw) EXPECT_TRUE(spin());
  EXPECT_FALSE(spin());
  // The room sends the wheel's status on entering, which makes the spent draws visible to table().
  enter(RoomType::Free);
  EXPECT_THAT(table(), ElementsAre(0, 0)) << "明日继续抽奖";

  clock.advance(std::chrono::hours(24));
  enter(RoomType::Free);
  EXPECT_THAT(table(), ElementsAre(0, 3));
  EXPECT_THAT(wheel(), ElementsAre(0, 0));
}

// The match list tells each account the free entries that it has left, once one has been spent on a match that began,
// until a new day gives them all again.
TEST_F(GameServer, TheMatchListCountsTheFreeEntriesLeft) {
  const auto& rooms = standin.area<RoomList>().rooms;
  // A `limitId` above 0 marks a room with limited free entries. It counts from 1, hence the `- 1`
  // wherever it serves as an index.
  const Room& room = *std::ranges::find_if(rooms, [](const Room& each) { return each.limitId > 0; });
  // Asks for nothing and reads the last list that arrived, so a changed number proves that the
  // server sent a new list by itself.
  const auto entriesListed = [&] {
    const auto list = login.last<pb::SendRoomList_101_102>().roomlist();
    return std::ranges::find(list, static_cast<std::uint32_t>(room.id), &pb::tagGameMatch::wserverid)
        ->wmatchlimittime();
  };
  EXPECT_EQ(entriesListed(), 3);
  me.freeEntries.value.at(room.limitId - 1) = 2;
  connect(game, room.port);
  pb::CmdGrLogonMobile_1_2 logon;
  logon.set_dwuserid(me.id);
  logon.set_szpassword(me.gamePassword);
  send(game, logon);
  sitDown();
  // Sitting down took the account from 2 entries to 1. Dating that to yesterday makes the
  // withdrawal fall on a new day, which starts at 3, and the returned entry must not raise it to
  // 4.
  me.freeEntries.day = standin.today() - 1;
  send(game, pb::CMDGRLEAVEMATCH_10_5());
  EXPECT_EQ(me.freeEntries.value.at(room.limitId - 1), 3) << "an entry of yesterday gives back no more than a day's";
  me.freeEntries.value.at(room.limitId - 1) = 2;
  sitDown();
  EXPECT_EQ(entriesListed(), 3) << "while it may still be withdrawn";
  waitFor("deal");
  // The match has begun, so the entry is spent for good: of the 2 set above, 1 is left.
  EXPECT_EQ(entriesListed(), 1);

  clock.advance(std::chrono::hours(24));
  logOn();
  EXPECT_EQ(login.last<pb::LogonSucess_100_100>().wmatchlimittime(room.limitId - 1), 3) << "a new day";
  EXPECT_EQ(entriesListed(), 3);
}

TEST_F(GameServer, ABrokePlayerTakesReliefOrConcedes) {
  me.gold = 1500;
  // A stake far beyond the 1500 gold makes sure that one lost hand takes everything.
  script.stakeInCells = 1000;
  enter(RoomType::Free);
  sitDown();
  wait(10);
  EXPECT_EQ(plot().back(), "200/111");
  EXPECT_EQ(me.gold, 0);
  // The hand is held open for the broke player. Relief lets it go on to its end with the relief as
  // his score, while the 200/9 below concedes.
  send(game, {11, 261});
  waitFor("end");
  EXPECT_EQ(game.last<pb::SUBSDEFEATED_200_112>().lcurscore(), Relief::kAmount);

  sitDown();
  wait(10);
  send(game, {200, 9});
  EXPECT_TRUE(game.last<pb::SUBSDEFEATED_200_112>().bisdefeated());
  sitDown();
  // With nothing left after conceding, he is told so instead of getting a seat.
  EXPECT_EQ(game.last<pb::CMDBaseOrRecharge_3_105>().wcode(), 1);
}

TEST_F(GameServer, ATimedMatchRefundsAWithdrawalAndPaysItsWinner) {
  const std::int64_t gold = me.gold;
  const Room& room = enter(RoomType::TimedMatch);
  EXPECT_THAT(plot(), ElementsAre("2/101", "2/103", "1/102", "10/2", "10/4", "10/23", "10/25", "10/11"));
  sitDown();
  // The fee is taken on sitting down and not when the match starts, so the withdrawal has to
  // return all of it.
  EXPECT_EQ(me.gold, gold - room.fee);
  send(game, pb::CMDGRLEAVEMATCH_10_5());
  wait(10);
  EXPECT_EQ(plot().back(), "10/20");
  EXPECT_EQ(me.gold, gold);

  // Assigning the whole script also puts the fields not named here back to their defaults.
  script = {.winner = tables.playerChair, .stakeInCells = 50};
  sitDown();
  wait(60);
  EXPECT_THAT(said(game), ElementsAre("snapshot", "deal", "end", "snapshot", "deal", "end"));
  EXPECT_EQ(game.last<pb::CMDGRMatchResult_10_9>().wmatchrank(), 1);
  EXPECT_EQ(game.last<pb::CMDGRMatchResult_10_9>().dwrewardcurrencytype(), "4,6");
  // The second entry cost its fee once more, and the winner's prize of 20'000 came on top.
  EXPECT_EQ(me.gold, gold - room.fee + 20'000);
  EXPECT_EQ(records(4).matchscorerecord(0).szmatchname(), room.name);
}

TEST_F(GameServer, AnEliminationMatchPromotesAndEliminatesByRank) {
  // One rank for each round: 12th is enough to go on from the first, 5th in the second puts the
  // player out and is his final rank.
  standin.area<Matches>().forcedRanks = {12, 5};
  enter(RoomType::EliminationMatch);
  sitDown();
  waitFor("end");
  // Drops the news of the first hand, so that the next plot() begins with the promotion.
  plot();
  waitFor("deal");
  EXPECT_THAT(plot(), ElementsAre("10/17", "10/22", "10/24", "10/11", "10/19", "100/200", "100/200"));
  EXPECT_FALSE(game.last<pb::MatchEliminate_10_24>().bresultcode());

  wait(30);
  EXPECT_THAT(plot(), ElementsAre("100/200", "10/19", "10/17", "10/24", "10/9", "10/21"));
  EXPECT_TRUE(game.last<pb::MatchEliminate_10_24>().bresultcode());
  EXPECT_EQ(game.last<pb::CMDGRMatchResult_10_9>().wmatchrank(), 5);
}

TEST_F(GameServer, AGoldRoomKeepsALostSeatForAMinute) {
  enter(RoomType::Gold, kinds::kFishing);
  send(game, pb::SubGrUserChairReq_3_10());
  EXPECT_EQ(game.last<pb::CMDGRUserStatus_3_102>().userstatus(0).wchairid(), 2);
  standin.game.cut();
  // After 59 seconds the seat is still locked; two more make 61, and the minute is over.
  wait(59);
  EXPECT_NE(me.lockServerId, 0);
  wait(2);
  EXPECT_EQ(me.lockServerId, 0);
}

TEST_F(GameServer, ThePastComesInPagesAndItsHandsArePlayedWhenAskedFor) {
  // The invented past has 14 rooms: a page holds 10 of them, and the one from index 10 has the
  // other 4. Likewise the first room has 16 hands, which leaves 6 from index 10.
  EXPECT_EQ(records(16, 0, 10).wrecordcount(), 4);
  const auto page = records(16);
  ASSERT_EQ(page.wrecordcount(), 10);
  const std::uint32_t room = page.gamescorerecord(0).dwdrawid();
  EXPECT_EQ(records(16, room, 10).wrecordcount(), 6);

  const std::int64_t gold = me.gold;
  pb::CMDGRReplayRecordReq_7_15 replay;
  replay.set_dwrecordid(records(16, room).gamescorerecord(0).dwdrawid());
  send(login, replay);
  EXPECT_THAT(said(login), ElementsAre("deal", "end"));
  // The hand is played just for the replay, so it must neither move the player's gold nor lock him
  // to a room.
  EXPECT_EQ(me.gold, gold);
  EXPECT_EQ(me.lockServerId, 0);
}

}  // namespace
}  // namespace parlour::test
