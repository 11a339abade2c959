/*
 * Plays mahjong rooms of two hands through the client and compares what the table shows with what
 * the dealer holds, then feeds recordings to the replay screen and counts its steps. WholeHand
 * runs for each entry of kModes: SetUp creates the room, the test plays it, and replayLastHand
 * fetches the recording of the hand just finished, so a hand must have ended first. MahjongReplay
 * creates no room. It builds recordings of identical draws for one seat, so the number of tiles at
 * that seat tells how many steps have run.
 */
#include <regex>

#include "MahjongJourney.h"
#include "client/app/DataCenter.h"
#include "client/net/LoginNetManager.h"
#include "client/routes/Rooms.h"
#include "proto/Login.pb.h"
#include "proto/SparrowJXNC.pb.h"
#include "proto/xuezhandaodi.pb.h"

namespace parlour::test {
namespace {

// One parameter of the WholeHand suite. PrintTo supplies the test's name suffix, so each name must
// be unique and consist of letters, digits and underscores.
struct Mode {
  const char* name;
  int kind;
  standin::Rules rules;

  friend void PrintTo(const Mode& mode, std::ostream* out) { *out << mode.name; }
};

// Rules that an entry does not name keep their defaults, and SetUp sets the number of hands for
// all of them.
const Mode kModes[] = {
    {"BloodBattle", kBloodBattle, {.playRule = mj::rule::kSwapThree}},
    {"BloodFlow", kBloodFlow, {.subGame = 1}},
    {"ThreePlayers", kBloodBattle, {.subGame = kThreeTwoSuits, .playRule = mj::rule::kSwapThree}},
    {"TwoPlayers", kBloodBattle, {.subGame = kTwoTwoSuits}},
    {"FirstWinEnds", kBloodBattle, {.subGame = kFirstWinEnds}},
    {"Jiangxi", kJiangxi, {}},
    {"JiangxiMinesForThree", kJiangxi, {.playRule = kJiangxiForThree | mj::rule::kMines}},
    {"JiangxiMirrorForTwo", kJiangxi, {.playRule = kJiangxiForTwo | mj::rule::kMirror}},
};

// A replay shows no scores.
std::string tilesOnly(const std::string& table) { return std::regex_replace(table, std::regex("score .*"), ""); }

class WholeHand : public MahjongJourney, public testing::WithParamInterface<Mode> {
 protected:
  // Two hands are the least that leave a next hand to go on to after a settlement, which the
  // lost-link test needs for its "2/2".
  void SetUp() override {
    standin::Rules rules = GetParam().rules;
    rules.hands = 2;
    me.createRoom(GetParam().kind, rules);
  }

  // Goes from the battle list to the list of its hands and on to one recording. Each request takes
  // its id from the answer before it, hence the settling in between; at() throws if a list has
  // stayed empty.
  void replayLastHand() {
    BattleRecord& records = GDataCenter->getBattleData();
    records.reqBattleList(0, BattleRecordType::Friend);
    player.settle();
    const auto idOf = [](const ScoreRecord& record) { return std::get<GameRecord>(record).dwDrawID; };
    records.reqReplayList(idOf(records.battleList.at(BattleRecordType::Friend).at(0)), 0, BattleRecordType::Friend);
    player.settle();
    // The recording is asked for over the login link, so the replay has to manage without a game
    // link.
    AllGameManager->disconnect();
    // What an earlier table has left in the session is nothing to a replay.
    AllGameManager->bConnectMatch = true;
    AllGameManager->_matchMyChairID = 1;
    AllGameManager->iMatchType = MatchType::Elimination;
    pb::CMDGRReplayRecordReq_7_15 request;
    request.set_dwrecordid(idOf(records.replayList.at(0)));
    LoginNetManager->send(request);
    player.waitForNode("Node_replay");
  }
};

TEST_P(WholeHand, TheScreenFollowsTheDealerAndTheReplayEndsAlike) {
  const auto settlement = me.scene().traits.settlement;
  me.playHand();
  player.waitForView(settlement);
  player.wait(0.5);
  EXPECT_TRUE(me.seesTheDealersTable());
  // The expected ending comes from the dealer and not from the screen, so an error in the live
  // table cannot hide the same error in the replay.
  const std::string ending = me.atDealer();

  replayLastHand();
  player.wait(5);
  player.tap("Node_replay/btn_2");
  // A step already on its way still runs after the pause. These seconds let it finish before the
  // picture is taken that the next twelve must not change.
  player.wait(8);
  const std::string paused = tilesOnly(me.onScreen());
  player.wait(12);
  EXPECT_EQ(tilesOnly(me.onScreen()), paused);
  // The speed is raised while the replay is still paused, and the second press of btn_2 resumes
  // it.
  player.tap("Node_replay/btn_3");
  player.tap("Node_replay/btn_2");
  player.waitForView(settlement, 200);
  player.wait(0.5);
  EXPECT_EQ(tilesOnly(me.onScreen()), tilesOnly(ending));
  // The chair number left at 1 by replayLastHand must not decide who sits at the bottom.
  EXPECT_EQ(me.scene().userIdAtSeat(mj::kBottom), standin.player().id);
}

TEST_P(WholeHand, EveryPhaseSurvivesALostLink) {
  // A failed ASSERT_TRUE leaves the lambda and not the test, so the loop below checks the table
  // again itself.
  const auto comeBack = [this] {
    me.reconnect();
    ASSERT_TRUE(me.seesTheDealersTable());
  };
  awaitDeal();
  if (me.scene().isJiangxi()) comeBack();  // while the wild tiles are being shown
  // The link is dropped once for each pair of stage and "somebody has won". A stage seen both
  // before and after the first win is therefore tried twice, while further moves in the same
  // situation go on without a reconnect.
  std::set<std::pair<Stage, bool>> survived;
  while (me.awaitMove()) {
    const auto& players = me.dealer.hand().players;
    const bool afterAWin = std::ranges::any_of(players, [](const auto& each) { return !each.wins.empty(); });
    if (survived.emplace(me.dealer.hand().stage, afterAWin).second) comeBack();
    ASSERT_TRUE(me.seesTheDealersTable());
    me.move();
  }

  // Between hands the results wait for him, and so does the next hand.
  player.waitForView(me.scene().traits.settlement);
  // Taken before the reconnect, so that a ready sent merely by coming back would raise the count.
  const int readies = standin.game.count({100, 2});
  me.reconnect();
  EXPECT_EQ(standin.game.count({100, 2}), readies);
  EXPECT_TRUE(player.isOpen(me.scene().traits.settlement));
  EXPECT_FALSE(me.scene().bStart);
  player.tap("Button_ok");
  awaitFirstMove();
  EXPECT_TRUE(me.seesTheDealersTable());
  EXPECT_FALSE(player.isOpen(me.scene().traits.settlement));
  EXPECT_EQ(player.textOf("Panel_Normal/Text_game_count"), "2/2");
}

class MahjongReplay : public MahjongJourney {
 protected:
  // The player on the right draws a tile.
  template <class Draw>
  static NamedMessage aDraw() {
    // Chair 1 is the seat shown at mj::kRight, where drawnAfter counts.
    Draw draw;
    draw.set_wcurrentuser(1);
    draw.set_cbcarddata(tile("5s"));
    return {draw.descriptor()->name(), share(draw)};
  }

  void replay(GameKindID kind, std::vector<NamedMessage> recorded) {
    player.logIn();
    GlobalUserItem->dwGameID = kind;
    const auto recording = std::make_shared<ReplayData>(ReplayData{.pData = std::move(recorded)});
    switchUI(kind == GameKindID::JXMJ ? routes::JXMJGameScene : routes::MJGameScene, {recording});
  }

  // Returns the total in the hand and not the draws of this wait, so expected values add up from
  // call to call.
  std::size_t drawnAfter(double seconds) {
    player.wait(seconds);
    return tilesAt(mj::kRight).handCards.size();
  }
};

// Four presses are two pauses and two resumes, which leaves the replay running. Three seconds must
// then bring three steps; a timer added by each resume would bring more. After btn_3 two seconds
// bring four. Twelve draws are enough for all the waits.
TEST_F(MahjongReplay, StepsKeepTheirPaceHoweverOftenItIsResumed) {
  pb::sSendCard_200_102 draw;
  draw.set_wcurrentuser(1);
  draw.set_cbcarddata(tile("5s"));
  const ReplayData recording{.pData = std::vector(12, NamedMessage{draw.descriptor()->name(), share(draw)})};
  player.logIn();
  GlobalUserItem->dwGameID = GameKindID::MJ;
  switchUI(routes::MJGameScene, {std::make_shared<ReplayData>(recording)});
  const auto stepsIn = [this](double seconds) {
    const auto before = tilesAt(mj::kRight).handCards.size();
    player.wait(seconds);
    return tilesAt(mj::kRight).handCards.size() - before;
  };
  for (int press = 0; press < 4; ++press) player.tap("Node_replay/btn_2");
  EXPECT_EQ(stepsIn(3), 3);
  player.tap("Node_replay/btn_3");
  // The result is dropped to keep the change of speed out of the measurement that follows.
  stepsIn(1);
  EXPECT_EQ(stepsIn(2), 4);
  player.tap("Node_replay/btn_4");
  EXPECT_TRUE(player.isOpen(routes::BattleRecordView));
}

TEST_F(MahjongReplay, APauseLetsTheStepOnItsWayRunAndNoOther) {
  // Two draws come in the first 1.5 seconds, the pending one makes three during the pause, and two
  // more after the resume make five.
  replay(GameKindID::MJ, std::vector(12, aDraw<pb::sSendCard_200_102>()));
  EXPECT_EQ(drawnAfter(1.5), 2);
  player.tap("Node_replay/btn_2");
  EXPECT_EQ(drawnAfter(3), 3);
  player.tap("Node_replay/btn_2");
  EXPECT_EQ(drawnAfter(1.5), 5);
}

// The replay waits at the end of the opening wild tiles until the table has shown them, and a pause holds after that.
TEST_F(MahjongReplay, AJiangxiHandWaitsForItsWildTilesAndStaysPaused) {
  const pb::sGameSTARTJINGEND_200_113 shown;
  std::vector recorded(2, aDraw<pb::sNMSendCard_200_102>());
  recorded.push_back({shown.descriptor()->name(), share(shown)});
  // Eight draws lie behind the end of the wild tiles, so a replay that did not wait there would
  // show more than two after four seconds.
  recorded.insert(recorded.end(), 8, aDraw<pb::sNMSendCard_200_102>());
  replay(GameKindID::JXMJ, recorded);
  EXPECT_EQ(drawnAfter(4), 2);

  // As the wild tiles' display does when it ends.
  me.scene().bSend200_4 = true;
  me.scene().gameReplay();
  EXPECT_EQ(drawnAfter(2.5), 5);
  player.tap("Node_replay/btn_2");
  EXPECT_EQ(drawnAfter(3), 5);
  player.tap("Node_replay/btn_2");
  EXPECT_EQ(drawnAfter(1.5), 7);
}

// A replayed deal shows the hand counter of its recording, without counting the hand on as a live deal does.
TEST_F(MahjongReplay, ARecordedDealShowsTheHandsPlayedAsRecorded) {
  player.logIn();
  const std::pair<GameKindID, NamedMessage> deals[] = {
      {GameKindID::MJ, {pb::sGameStart_200_100::descriptor()->name(), share(pb::sGameStart_200_100())}},
      {GameKindID::JXMJ, {pb::sNMGameStart_200_100::descriptor()->name(), share(pb::sNMGameStart_200_100())}}};
  // With two hands played of eight, a deal that counted on would show "3/8". Each kind has its own
  // start message and scene, so the failure text names the kind.
  for (const auto& [kind, deal] : deals) {
    GlobalUserItem->dwGameID = kind;
    const ReplayData recording{.sGameconfig = {.wPlayCountRule = 8, .wHadPlayCount = 2}, .pData = {deal}};
    switchUI(kind == GameKindID::JXMJ ? routes::JXMJGameScene : routes::MJGameScene,
             {std::make_shared<ReplayData>(recording)});
    player.wait(0.5);
    EXPECT_EQ(player.textOf("Panel_Normal/Text_game_count"), "2/8") << "game kind " << static_cast<int>(kind);
  }
}

// Eight modes and two tests give sixteen runs, with names such as
// Mahjong/WholeHand.EveryPhaseSurvivesALostLink/BloodBattle.
INSTANTIATE_TEST_SUITE_P(Mahjong, WholeHand, testing::ValuesIn(kModes), testing::PrintToStringParamName());

}  // namespace
}  // namespace parlour::test
