/*
 * Builds the pieces that result pages share: a player's head, a signed score, the wheel button and
 * a row of tiles. A TileRow keeps one running x in end_, and each tile or gap is placed there and
 * moves it on, so the add calls must come in the order in which things stand from left to right.
 * shrinkTo measures by that x and therefore comes last.
 */
#include "client/app/Game/mj/results/ResultParts.h"

#include "client/Utils.h"
#include "client/app/Data/HeadIcon.h"
#include "client/app/DataCenter.h"
#include "client/app/Game/mj/table/TableButtons.h"
#include "client/app/Game/mj/table/TileNode.h"
#include "client/config.h"
#include "client/routes/Activities.h"

namespace parlour::mj {
namespace {

constexpr float kMeldScale = 0.5, kMeldStep = 25, kMeldY = -10, kFourthTileY = -2;
constexpr float kStandingScale = 0.4, kStandingStep = 36;

// A public chow with two eat cards puts the centre card between them: centre 3 with eat cards 2
// and 4 gives 2, 3, 4. A chow without these, like any other kind, repeats the centre card three
// times.
Tiles firstThreeOf(const WeaveItem& meld) {
  const bool isRun = meld.cbWeaveKind == kChow && meld.cbPublicCard && meld.cbEatCards.size() >= 2;
  return isRun ? Tiles{meld.cbEatCards[0], meld.cbCenterCard, meld.cbEatCards[1]} : Tiles(3, meld.cbCenterCard);
}

}  // namespace

Handle<TableScene> sceneOf(const HandResult& hand) {
  return {dynamic_cast<TableScene*>(hand.scene.get()), hand.scene.lifetime()};
}

void showHead(Sprite* head, const TableUserItem& user) {
  if (user.szThirdPartyUrl.empty()) return GDataCenter->getPlayerData().refeshInfo(user.dwUserID, head);
  LobbyUtils::updateHeadIcon(head, user.szThirdPartyUrl);
}

void showScore(const Node* parent, const std::string& label, std::int64_t score) {
  auto* shown = parent->child<Label>(score < 0 ? label + "_lose" : label);
  // The plus is added here for a gain or 0. A loss is passed on as a negative number and gets no
  // sign of its own here.
  shown->setText((score < 0 ? "" : "+") + Utils::numWYExression(static_cast<double>(score), {.letters = true}));
  shown->setVisible(true);
}

void bindWheel(const Node* panel) {
  onTableTap(panel->child<Widget>("Button_ZhuanPan"), [] { openUI(routes::ActivityLotteryView, {.atTable = true}); });
}

void showWheel(const Node* panel, const WheelCounter& counter) {
  if (GConfig->G_IOSAudit) return;
  panel->child("ArmatureNode_1")->setVisible(true);
  panel->child("Button_ZhuanPan")->setVisible(true);
  panel->child<Label>("Button_ZhuanPan/Text")->setText(counter.caption());
}

void TileRow::addMelds(const Melds& melds) {
  for (const WeaveItem& meld : melds) {
    for (const TileValue tile : firstThreeOf(meld)) {
      addMeldTile(tile, {end_, kMeldY});
      end_ += kMeldStep;
    }
    const bool hasFour = meld.cbWeaveKind != kPong && meld.cbWeaveKind != kChow;
    // The three tiles have moved end_ on by 75, so two steps back is the middle one: in a meld
    // that starts at 0 the fourth tile lies at x 25, with y -2 instead of -10. end_ stays put, so
    // a kong is as wide as a pong.
    if (hasFour) addMeldTile(meld.cbCenterCard, {end_ - 2 * kMeldStep, kFourthTileY});
    addGap();
  }
}

void TileRow::addMeldTile(TileValue tile, Vec2 place) {
  auto node = TileNode::meld(tile, isWild(tile));
  // A value without a node leaves a blank place, since addMelds moves end_ on all the same.
  if (!node) return;
  node->setScale(kMeldScale);
  node->setPosition(place);
  addChild(std::move(node));
}

void TileRow::addStanding(const Tiles& tiles) {
  for (const TileValue tile : tiles) {
    TileNode* node = addChild(TileNode::standing(tile, isWild(tile)));
    node->setScale(kStandingScale);
    node->setX(end_);
    end_ += kStandingStep;
  }
}

void TileRow::addHand(Tiles tiles) {
  // With 14 tiles, 14 % 3 is 2: 13 stand from 0 to 432, end_ reaches 468, and the gap puts the
  // last at 488. With 13 tiles there is no gap.
  if (!isDrawnHand(tiles)) return addStanding(tiles);
  const TileValue last = tiles.back();
  tiles.pop_back();
  addStanding(tiles);
  addGap();
  addStanding({last});
}

void TileRow::shrinkTo(float width) {
  // A row of 625 in a width of 500 is scaled to 0.8, while a shorter one is never enlarged. end_
  // itself stays unscaled.
  if (end_ > width) setScale(width / end_);
}

}  // namespace parlour::mj
