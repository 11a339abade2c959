#include "client/app/Game/mj/scene/MatchPanels.h"

#include <fmt/core.h>

#include "client/app/Common/MatchFlow.h"
#include "client/app/Game/mj/scene/MahjongScene.h"
#include "client/packages/mvc/mvc.h"
#include "client/routes/Rooms.h"
#include "proto/immediateMatch.pb.h"

namespace parlour::mj {
namespace {

constexpr double kSecondsForLastHand = 5;

// The hall opens on the choice of a game, which the player has made already.
void returnToMatchList() {
  MatchFlow::leave();
  const auto hall = getView(routes::MatchView);
  if (!hall) return;
  hall->find("Panel_SelMatch")->setVisible(false);
  hall->find("Panel_JoinMatch")->setVisible(true);
}

// Whether the panel shows the player out of the match.
bool showsElimination() {
  const auto panel = getView(routes::MatchEliminateEndView);
  const Node* page = panel ? panel->find("Panel_TaoTai") : nullptr;
  return page && page->visible();
}

}  // namespace

MatchPanels::MatchPanels(MahjongScene& scene, Node* matchEnd)
    : scene_(scene), matchEnd_(matchEnd), matchEnd_Panel_(matchEnd->child("Panel_root")) {
  onTap(findIn<Widget>(matchEnd_Panel_, "Button_Back"), Sound::Click, returnToMatchList);
  onTap(findIn<Widget>(matchEnd_Panel_, "Button_XiangQing"), Sound::Click, [this] { showDetails(); });
  onTap(findIn<Widget>(matchEnd_Panel_, "Button_Next"), Sound::Click, MatchFlow::signUpAgain);
}

bool MatchPanels::route(const std::string& name, const NetMessage& message, const BeforeRow& before) {
  static const SeatTable<MatchPanels> kRoutes{{Seats::Kept, {&MatchPanels::onResult}}};
  return kRoutes.route(*this, name, message, before);
}

// The session keeps the type of the last match when the player goes on to another kind of table.
bool MatchPanels::isElimination() const {
  return scene_.atMatch() && AllGameManager->iMatchType == MatchType::Elimination;
}

void MatchPanels::showLadder(const HandResult& hand) {
  AllGameManager->EliminateEnd = openUI(routes::MatchEliminateEndView);
  if (AllGameManager->EliminateEnd) AllGameManager->EliminateEnd->setGameEndData(hand.scene, hand.record);
}

void MatchPanels::hide() {
  scene_.waitOther->setVisible(false);
  matchEnd_->setVisible(false);
}

void MatchPanels::onResult(const pb::CMDGRMatchResult_10_9& result) {
  if (scene_.atPickup()) return;
  if (getUI(routes::MatchEliminateEndView)) return updateMatchEndReward(result);
  scene_.after(kSecondsForLastHand, [this, result] { updateMatchEndReward(result); });
}

void MatchPanels::updateMatchEndReward(const pb::CMDGRMatchResult_10_9& result) {
  if (isElimination()) return endElimination();
  scene_.waitOther->setVisible(false);
  matchEnd_->setVisible(true);
  const MatchReward reward{result.wmatchrank(), result.dwrewardcurrencytype(), result.lrewardcurrencynum(),
                           result.dwrewardproptype(), result.lrewardpropnum()};
  MatchFlow::showPrizes(MatchFlow::prizesOf(reward), matchEnd_Panel_);
  auto* rank = findIn<Label>(matchEnd_Panel_, "Label_Rank");
  rank->setText(fmt::format("d{}m", result.wmatchrank()));  // its font draws the letters as 第 and 名
  rank->setVisible(true);
  AllGameManager->_UserList.clear();
}

void MatchPanels::endElimination() {
  auto& ladder = AllGameManager->EliminateEnd;
  if (!ladder) ladder = openUI(routes::MatchEliminateEndView);
  const bool eliminated = std::exchange(AllGameManager->bEliminate, {}).value_or(false);
  if (!ladder) return;
  if (scene_.isJiangxi() && eliminated) return ladder->updatePanel(routes::EliminatePanel::Eliminated);
  // This table leaves an elimination as the session showed it. One that the panel does not show is left over from
  // before a lost link, and without the final page the match would end with the player waiting for a round that never
  // comes.
  if (!eliminated || !showsElimination()) ladder->updatePanel(routes::EliminatePanel::Final);
}

void MatchPanels::showDetails() {
  if (!scene_.GameEndData) return;
  UIManager->sdopen = true;
  if (isElimination()) return showLadder(scene_.lastHand());
  openUI(scene_.traits.settlement, scene_.lastHand());
}

}  // namespace parlour::mj
