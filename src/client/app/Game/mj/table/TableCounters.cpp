/*
 * Fills in the figures for hands played, tiles left and rank on one of two panels. panel() picks
 * the match or the normal panel afresh on each call, so the same setters serve both; the rank
 * belongs to the match panel alone.
 */
#include "client/app/Game/mj/table/TableCounters.h"

#include <fmt/core.h>

#include "client/app/Game/mj/MJGameView.h"
#include "client/net/AllGameManager.h"

namespace parlour::mj {
namespace {

// An elimination match ranks the player among those left in the current round.
int playersRanked(const MatchRank& rank) {
  GameSession& session = *AllGameManager;
  if (rank.wCurRank == 0 || session.iMatchType != MatchType::Elimination) return rank.wTotalRank;
  // Without round data the first round is assumed, and stays stored in the session for later
  // readers.
  if (!session._10_22) session._10_22 = MatchRound{.wCurRound = 1};
  // Rounds count from 1 and the list from 0: round 1 reads entry 0, with wTotalRank as the
  // fallback.
  return valueAt(session.ToTaiinfo, std::int64_t{session._10_22->wCurRound} - 1, rank.wTotalRank);
}

}  // namespace

TableCounters::TableCounters(MJGameView& view)
    : view_(view), normal_(view.node->child("Node_2d/Panel_Normal")), match_(view.node->child("Node_2d/Panel_Match")) {}

Node* TableCounters::panel() const { return view_.scene.atMatch() ? match_ : normal_; }

void TableCounters::setGameCount(int played, int total) {
  panel()->child<Label>("Text_game_count")->setText(fmt::format("{}/{}", played, total));
  showGameCount(true);
}

void TableCounters::showGameCount(bool shown) {
  auto* caption = panel()->child<Label>("Image_game_count");
  auto* figure = panel()->child<Label>("Text_game_count");
  if (view_.scene.atMatch()) match_->setVisible(shown);
  // A pickup table shows the base score in place of the count, even when asked to hide it.
  // setGameCount must write its text before calling this, or it would overwrite the score.
  if (view_.scene.atPickup()) {
    shown = true;
    normal_->setVisible(true);
    caption->setText("底分");
    figure->setText(std::to_string(AllGameManager->matchParam1 ? AllGameManager->matchParam1->lCellScore : 0));
  }
  caption->setVisible(shown);
  figure->setVisible(shown);
}

void TableCounters::setCardCount(std::optional<int> tilesLeft) {
  auto* figure = panel()->child<Label>("Text_card_count");
  panel()->child("Image_card_count")->setVisible(tilesLeft.has_value());
  figure->setVisible(tilesLeft.has_value());
  if (tilesLeft) figure->setText(std::to_string(*tilesLeft));
}

void TableCounters::setCurRank() {
  const auto& rank = AllGameManager->_10_19;
  if (rank) match_->child<Label>("Text_rank")->setText(fmt::format("{}/{}", rank->wCurRank, playersRanked(*rank)));
}

void TableCounters::choosePanel() {
  for (Node* each : {normal_, match_}) each->setVisible(each == panel());
}

void TableCounters::clear() {
  showGameCount(false);
  setCardCount(std::nullopt);
}

}  // namespace parlour::mj
