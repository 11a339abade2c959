/*
 * Shows a player's standing between the rounds of an elimination match and at its end. updatePanel
 * switches among the states, each drawn by one show method from the session's records in
 * AllGameManager: the player's rank, the round, the rewards and the player counts per round.
 * Waiting and promotion share the ladder of rounds, while elimination and the final share the
 * prizes and end buttons. setGameEndData must deliver the last hand before the result button does
 * anything.
 */
#include "client/app/Common/MatchFlow.h"
#include "client/app/Common/msg.h"
#include "client/net/AllGameManager.h"
#include "client/packages/mvc/mvc.h"
#include "client/routes/Doudizhu.h"
#include "client/routes/Mahjong.h"
#include "client/routes/Rooms.h"
#include "proto/immediateMatch.pb.h"

namespace parlour {
namespace {

using routes::EliminatePanel;

constexpr int kLadderSteps = 4;
constexpr double kArrowSeconds = 0.5;
constexpr float kRankCenteredX = 667, kRankBesideNoteX = 500;
constexpr float kWaitingY = 240, kPromotedY = 118;

// The rank labels' font draws capitals as the digits of a rank, and small letters as those of a total.
std::string rankOf(int rank, int total) { return zq::getLogicRankString(fmt::format("{}/{}", rank, total), true); }

// Null if a record is missing, or if no reward has the player's rank: rank 5 finds none among
// rewards for 1 to 3. The result points into matchParam2, so use it at once and do not keep it.
const MatchReward* ownReward() {
  if (!AllGameManager->matchParam2 || !AllGameManager->_10_19) return nullptr;
  const std::vector<MatchReward>& rewards = AllGameManager->matchParam2->MatchRewardInfo;
  const auto own = std::ranges::find(rewards, AllGameManager->_10_19->wCurRank, &MatchReward::wRankID);
  return own == rewards.end() ? nullptr : &*own;
}

// From 1. The round record counts the round to come, so the ladder stands on the one before.
int currentStep() {
  // Reading has a side effect: a missing record is created, so showPromoted can find one once a
  // ladder has been drawn.
  std::optional<MatchRound>& round = AllGameManager->_10_22;
  if (!round) round.emplace();
  // A count of 0 is stored as 1 and returned as step 1.
  if (round->wCurRound == 0) return round->wCurRound = 1;
  // A count of 3 gives step 2. A count of 1 gives 0, at which showLadder leaves the arrow where it
  // is.
  return std::max(round->wCurRound, 1) - 1;
}

void nextMatch() {
  const std::optional<MatchEntry>& match = AllGameManager->matchParam2;
  if (!match) return;
  if (MatchFlow::shortfallFor(*match)) return msg::sendSitDown();  // the server's refusal tells the player
  // The flag is raised only while a table scene exists and free entries remain. The sign-up
  // follows in either case.
  if (AllGameManager->gameControl && !MatchFlow::freeEntriesUsedUp(*match))
    AllGameManager->gameControl->bNextMatch = true;
  MatchFlow::signUpAgain();
}

// Covers the table between the rounds of an elimination match: the player waits, is promoted, is out, or has finished.
class MatchEliminateEndView : public PopboxBaseView, public routes::MatchEliminateEndOps {
 public:
  MatchEliminateEndView() : PopboxBaseView("lobby/matchView/MatchEliminateEndView.layout") {
    // Silent here, because openSettlement plays its sound itself, and only if there is a record to
    // show.
    onTap("Button_Result", Sound::None, [this] { openSettlement(); });
    onTap("Button_Back", Sound::Click, MatchFlow::leave);
    onTap("Button_Next", Sound::Click, nextMatch);
    // Widens for a stage broader than the design, by 1.2 at 1.2 times its width, and never shrinks
    // below 1.
    background_->setScale(std::max(1.0f, stage().size().width / kDesignSize.width));
    showWaiting();
  }

  void updatePanel(EliminatePanel panel, const pb::CMDGRMatchTimeRank_10_19* rank) override {
    switch (panel) {
      case EliminatePanel::Waiting: return showWaiting();
      case EliminatePanel::Promoted: return showPromoted();
      case EliminatePanel::Eliminated: return showEliminated();
      case EliminatePanel::Final: return showFinal();
      // Changes the rank label alone and leaves the state on display. Without a record the label
      // appears with the text it had.
      case EliminatePanel::Rank:
        rank_->setVisible(true);
        if (rank) rank_->setText(rankOf(rank->wcurrank(), rank->wtotalrank()));
    }
  }

  // The users are listed by chair number as converted by SwitchViewChairID, not by raw seat.
  // Without a scene the list stays empty, but the record is kept.
  void setGameEndData(Handle<GameControl> scene, SharedMessage record) override {
    hand_ = HandResult{scene, std::move(record)};
    for (int chair = 0; scene && chair < scene->playerCount(); ++chair) {
      hand_->users.push_back(AllGameManager->GetUserItem(scene->userIdAtSeat(scene->SwitchViewChairID(chair))));
    }
  }

 private:
  void openSettlement() {
    if (!hand_ || !hand_->record) return;
    AudioUtils->playOpenWindow();
    const GameKindID kind = GlobalUserItem->dwGameID;
    if (kind == GameKindID::MJ || kind == GameKindID::XLCH) openUI(routes::MJGameEndView, *hand_);
    if (kind == GameKindID::JXMJ) openUI(routes::JXMJGameEndView, *hand_);
    if (UserRecord::isLandGame(kind)) openUI(routes::DDZGameEndView, *hand_);
  }

  void showWaiting() {
    showNote(kWaitingY, "等待其他桌子比赛结果", true);
    rank_->setVisible(false);
    rank_->setX(kRankCenteredX);
    animation_->setVisible(false);
    showLadder(false);
  }

  void showPromoted() {
    showNote(kPromotedY, std::string(24, ' ') + "组桌中，请稍后", false);  // the blanks leave room for the rank
    rank_->setVisible(true);
    rank_->setX(kRankBesideNoteX);
    // Comes before showLadder, since currentStep may write the round read here.
    if (AllGameManager->_10_22) showRankInRound(rank_, AllGameManager->_10_22->wCurRound);
    showLadder(true);
    celebrate("jinji");
  }

  void showEliminated() {
    eliminated_->setVisible(true);
    // Round 1 sets the rank against the player count the match began with.
    showRankInRound(eliminated_->child<Label>("Text_Rank"), 1);
    wait_->setVisible(false);
    rank_->setVisible(false);
    animation_->setVisible(true);
    animation_->play("taotai");
    background_->setImage("lobby/matchView/Match_End_Bg_Lose.jpg");
    showEnd();
    AudioUtils->playTaotai();
  }

  void showFinal() {
    // The panel's visibility is the only memory of an earlier elimination, so it must be read
    // before it is hidden below.
    const bool wasEliminated = eliminated_->visible();
    // An eliminated player without a prize keeps the elimination screen. One with a prize goes on
    // to the final screen, with an animation of its own.
    if (wasEliminated && !ownReward()) return;
    eliminated_->setVisible(false);
    wait_->setVisible(false);
    rank_->setVisible(true);
    rank_->setX(kRankCenteredX);
    if (const auto& standing = AllGameManager->_10_19) {
      rank_->setText("{" + zq::getLogicRankString(std::to_string(standing->wCurRank), true) + "}");
    }
    showEnd();
    celebrate(wasEliminated ? "yousheng" : "shengli");
    background_->setImage("lobby/matchView/Match_End_Bg_Win.jpg");
  }

  void showNote(float y, const std::string& text, bool asPicture) {
    eliminated_->setVisible(false);
    wait_->setVisible(true);
    wait_->setY(y);
    wait_->child("Image")->setVisible(asPicture);
    wait_->child("Text")->setVisible(!asPicture);
    wait_->child<Label>("Text")->setText(text);
  }

  // Rounds count from 1, the list from 0. If the round has no entry or the rank has not arrived,
  // the label keeps its text.
  static void showRankInRound(Label* label, int round) {
    const int* players = elementAt(AllGameManager->ToTaiinfo, std::int64_t{round} - 1);
    if (players && AllGameManager->_10_19) label->setText(rankOf(AllGameManager->_10_19->wCurRank, *players));
  }

  void celebrate(const std::string& occasion) {
    AudioUtils->playWin();
    animation_->setVisible(true);
    // The entrance plays first, and the second animation waits in the queue behind it.
    animation_->play("chuxian_" + occasion);
    animation_->queue("xunhuan_" + occasion);
  }

  Node* step(int number) const { return find(fmt::format("Image_ProRank_{}", number)); }

  void showLadder(bool moveOn) {
    find("Panel_ProRank")->setVisible(true);
    find("Panel_EndBtn")->setVisible(false);
    find("Panel_Award")->setVisible(false);
    const std::vector<int>& players = AllGameManager->ToTaiinfo;
    // At most four steps are labelled, however many rounds the match has.
    const int steps = countWithin(players, kLadderSteps);
    for (int round = 1; round <= steps; ++round) {
      // With players {24, 12, 6} the steps read "24进12", "12进6" and "决赛": the last count has no
      // successor, so it is the final.
      step(round)->child<Label>("Text_1")->setText(
          hasIndex(players, round) ? fmt::format("{}进{}", players[round - 1], players[round]) : "决赛");
    }

    const int current = currentStep();
    if (current < 1 || current > steps) return;
    Node* arrow = find("Image_Arrow");
    // A move still running would pull the arrow away from the place set next.
    arrow->stopAllActions();
    arrow->setX(step(current)->x());
    // With the round count at 3, the arrow is put on step 2 and glides to step 3. Step 4 has no
    // next.
    if (moveOn && current < kLadderSteps)
      arrow->runAction(act::moveTo(kArrowSeconds, {step(current + 1)->x(), arrow->y()}));
  }

  // Swaps the ladder for the end buttons. The award panel shows only if the player's rank has a
  // prize; a missing reward counts as an empty list.
  void showEnd() {
    find("Panel_ProRank")->setVisible(false);
    find("Panel_EndBtn")->setVisible(true);
    const MatchReward* reward = ownReward();
    const auto prizes = reward ? MatchFlow::prizesOf(*reward) : std::vector<MatchFlow::Prize>();
    find("Panel_Award")->setVisible(!prizes.empty());
    MatchFlow::showPrizes(prizes, find("Panel_Award"));
  }

  Sprite* background_ = find<Sprite>("Image_Bg");
  Node* wait_ = find("Panel_Wait");
  Node* eliminated_ = find("Panel_TaoTai");
  Label* rank_ = find<Label>("TextRank");
  Armature* animation_ = find<Armature>("ArmatureNode");
  std::optional<HandResult> hand_;
};

const RegisterView<MatchEliminateEndView> registration(routes::MatchEliminateEndView);

}  // namespace
}  // namespace parlour
