#include "MahjongJourney.h"
#include "client/app/Common/msg.h"
#include "client/net/LoginNetManager.h"
#include "standin/games/Matches.h"
#include "support/Rejoin.h"

namespace parlour::test {
namespace {

using namespace mj;

class MahjongMatch : public MahjongJourney, public testing::WithParamInterface<int> {
 protected:
  // Short hands, which end with the first win.
  standin::Room& enter(RoomType type, std::deque<int> ranks) {
    standin::Room& match = room(GetParam(), type);
    match.rules = {.subGame = kFirstWinEnds};
    standin.area<standin::Matches>().forcedRanks = std::move(ranks);
    me.enter(match);
    return match;
  }

  // From the hall, where the last match left him.
  void signUpAgain(const standin::Room& match) {
    const RoomEntry& entry = *LoginNetManager->getRoomByServerID(match.id);
    AllGameManager->joinMatch(entry, *LoginNetManager->getMatchByServerID(match.id),
                              GameSession::logonTo(entry.wKindID), msg::createSitDown());
    player.waitForView(*routes::tableSceneOf(entry.wKindID));
  }
};

TEST_P(MahjongMatch, ATimedMatchEndsOnItsPrizesAndLeadsToTheNext) {
  enter(RoomType::TimedMatch, {1});
  const auto settlement = me.scene().traits.settlement;
  awaitFirstMove();
  EXPECT_EQ(player.textOf("player_2/Text_name"), "参赛玩家");
  EXPECT_EQ(player.textOf("Text_rank"), "1/12");
  EXPECT_EQ(player.textOf("Panel_Match/Text_game_count"), "1/1") << "a match's deal counted its hand again";
  me.playHand();
  player.waitForView(settlement);
  player.tap("Button_ok");
  player.waitForNode("Node_waitOther");
  player.waitForNode("Node_matchEnd");
  EXPECT_EQ(player.textOf("Label_Rank"), "d1m");
  EXPECT_EQ(player.textOf("Image_Reward2/Text_Reward"), "x20000");
  EXPECT_EQ(player.textOf("Image_Reward3/Text_Reward"), "x1");

  player.tap("Button_XiangQing");
  const std::string ownName = Utils::ellipsize(standin.player().nickName);
  EXPECT_TRUE(std::ranges::any_of(player.findAll(std::string(settlement.path) + "/Text_name"),
                                  [&](const Node* name) { return name->displayedText() == ownName; }));
  player.tap("Button_ok");

  const std::int64_t gold = std::exchange(GlobalUserItem->lGold, 0);
  player.tap("Button_Next");
  EXPECT_TRUE(player.sees("金豆不足"));
  GlobalUserItem->lGold = gold;
  player.tap("Button_Next");
  EXPECT_TRUE(player.isOpen(routes::MatchWaitView));
  player.waitForView(*routes::tableSceneOf(GlobalUserItem->dwGameID));
  awaitFirstMove();
  me.playHand();
  player.waitForNode("Node_matchEnd");
  player.tap("Button_ok");
  player.tap("Node_matchEnd/Button_Back");
  EXPECT_TRUE(player.seesNode("Panel_JoinMatch"));
  EXPECT_FALSE(AllGameManager->isconnect());
}

TEST_P(MahjongMatch, AnEliminationMatchGoesFromTableToTableUntilHeIsOut) {
  enter(RoomType::EliminationMatch, {3, 9});
  awaitFirstMove();
  me.reconnect();
  me.playHand();
  player.waitForView(routes::MatchEliminateEndView);
  player.tap("Button_Result");
  EXPECT_TRUE(player.isOpen(me.scene().traits.settlement));

  awaitFirstMove();
  EXPECT_FALSE(player.isOpen(routes::MatchEliminateEndView));
  EXPECT_EQ(player.textOf("Text_rank"), "3/12");
  me.playHand();
  player.waitForNode("Panel_TaoTai");
  player.wait(6);
  EXPECT_TRUE(player.seesNode("Panel_TaoTai"));
  EXPECT_FALSE(player.seesNode("Node_matchEnd"));
}

// The session keeps the last elimination it heard, and a link lost before the next promotion leaves it standing.
TEST_P(MahjongMatch, AnEliminationThatThePanelDoesNotShowLeavesTheEndOfTheMatchItsWayOut) {
  const int rounds = static_cast<int>(enter(RoomType::EliminationMatch, {1, 1, 1, 1}).field.size());
  for (int round = 1; round <= rounds; ++round) {
    awaitFirstMove();
    if (round == rounds) AllGameManager->bEliminate = true;
    me.playHand();
    player.waitForView(routes::MatchEliminateEndView);
  }
  player.waitForNode("Panel_EndBtn");
  EXPECT_FALSE(player.seesNode("Panel_Wait"));
  player.tap("Panel_EndBtn/Button_Back");
  EXPECT_TRUE(player.isOpen(routes::MatchView));
}

// An honest server whose match has ended during the cut tells him on his return that he is in no match, after the end
// that he missed if it retells that. A hand that the table shows is over then, and so is the wait between hands,
// whose panels lead nowhere: only the panel of the match's end keeps him at the table.
TEST_P(MahjongMatch, AReturnToAMatchThatHasEndedLeadsOut) {
  struct Case {
    std::string_view name;
    bool inHand, retold;
  };
  standin::Matches& matches = standin.area<standin::Matches>();
  bool entered = false;
  for (const Case& at : {Case{"in a hand", true, true},
                         {"between hands", false, false},
                         {"between hands, with the end retold", false, true}}) {
    SCOPED_TRACE(at.name);
    matches.retellsAMissedEnd = at.retold;
    if (!std::exchange(entered, true)) {
      enter(RoomType::TimedMatch, {1});
    } else {
      matches.forcedRanks = {1};
      signUpAgain(room(GetParam(), RoomType::TimedMatch));
    }
    awaitFirstMove();
    if (!at.inHand) {
      me.playHand();
      player.waitForView(me.scene().traits.settlement);
      player.tap("Button_ok");
      player.waitForNode("Node_waitOther");
    }
    returnAfterTheMatch(*this);
    player.wait(6);
    if (at.retold && !at.inHand) player.tap("Node_matchEnd/Button_Back");
    EXPECT_THAT(UIManager->openPaths(), testing::ElementsAre(routes::MatchView.path));
    EXPECT_FALSE(AllGameManager->isconnect());
  }
}

INSTANTIATE_TEST_SUITE_P(Both, MahjongMatch, testing::Values(kBloodBattle, kJiangxi),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace parlour::test
