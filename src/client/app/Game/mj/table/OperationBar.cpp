/*
 * Turns an offer into buttons and the player's tap into a message to the scene. showActionView
 * lays out the operations in the mask; a tap goes to answer, which sends at once when there is a
 * single way to do it and otherwise opens a chooser, whose own tap sends the message. The offer
 * travels inside the tap actions, so the class keeps no copy of it.
 */
#include "client/app/Game/mj/table/OperationBar.h"

#include <fmt/core.h>

#include "client/app/Game/mj/MJGameView.h"

namespace parlour::mj {
namespace {

// From right to left, after the pass button.
constexpr std::pair<int, const char*> kButtons[] = {
    {kChow, "Button_chi"}, {kPong, "Button_peng"}, {kKong, "Button_gang"}, {kWin, "Button_hu"}};
constexpr float kFirstButtonX = -220;
constexpr float kButtonStep = 120;
constexpr int kChoices = 3;

Widget* choiceButton(const Node* chooser, int index) {
  return chooser->child<Widget>(fmt::format("Button_{}", index + 1));
}

}  // namespace

OperationBar::OperationBar(MJGameView& view)
    : view_(view),
      actionview_(view.node->child("Node_action")),
      chooseNode_(view.node->child("Node_choose")),
      chooseChiNode_(view.node->findChild("Node_choose_Chi")) {}

void OperationBar::showActionView(const Offer& offer) {
  actionview_->setVisible(offer.cbActionMask != 0);
  float x = kFirstButtonX;
  for (const auto& [operation, name] : kButtons) {
    auto* button = actionview_->child<Widget>(name);
    button->setVisible((offer.cbActionMask & operation) != 0);
    if (!button->visible()) continue;
    button->setPosition({x, 0});
    // Only shown buttons take up a place, so the row has no gaps: with just pong and win on offer,
    // pong stands at -220 and win at -340.
    x -= kButtonStep;
    // The tap keeps its own copy of the offer, since the caller's may be gone by then.
    onTableTap(button, [this, operation = operation, offer] { answer(operation, offer); });
  }
  onTableTap(actionview_->child<Widget>("Button_guo"), [this, tile = offer.cbActionCard] {
    view_.scene.sendActionMsg(kPass, tile);
    hide();
  });
}

void OperationBar::hide() {
  hideBar();
  hideKongChooser();
  if (chooseChiNode_) chooseChiNode_->setVisible(false);
}

void OperationBar::answer(int operation, const Offer& offer) {
  const Tiles& kongs = offer.gangCardResult;
  // The kong cases come before the general one, which would send the offered tile instead of the
  // one in gangCardResult; an offer with no candidates does fall through to it.
  if (operation == kKong && kongs.size() > 1) return showChooseGang(kongs);
  if (operation == kKong && kongs.size() == 1) return view_.scene.sendActionMsg(kKong, kongs.front());
  if (operation != kChow || offer.cbActionCard == 0) return view_.scene.sendActionMsg(operation, offer.cbActionCard);
  if (offer.cbEatCount != 1) return showSelChiNode(offer.cbEatCards, offer.cbActionCard);
  view_.scene.sendActionMsg(kChow, offer.cbActionCard, {valueAt(offer.cbEatCards, 0), valueAt(offer.cbEatCards, 1)});
}

// Of more than three candidates it offers the first three; the rest are offered again after the kong.
void OperationBar::showChooseGang(const Tiles& candidates) {
  chooseNode_->setVisible(true);
  const int count = countWithin(candidates, kChoices);
  for (int index = 0; index < kChoices; ++index) {
    Widget* button = choiceButton(chooseNode_, index);
    button->setVisible(index < count);
    if (index >= count) continue;
    // Two buttons stand at -80 and 80, three at -140, 0 and 140. A single candidate doesn't get
    // here, as answer sends it at once.
    button->setPosition({count == 2 ? 160 * index - 80 : 140 * (index - 1), 0});
    showFace(button, candidates[index]);
    onTableTap(button, [this, tile = candidates[index]] {
      view_.scene.sendActionMsg(kKong, tile);
      hideKongChooser();
    });
  }
}

void OperationBar::showSelChiNode(const Tiles& pairs, TileValue claimed) {
  if (!chooseChiNode_) return;
  chooseChiNode_->setVisible(true);
  int used = 0;
  for (int index = 0; index < kChoices; ++index) {
    const TilePair pair{valueAt(pairs, 2 * index), valueAt(pairs, 2 * index + 1)};
    Widget* button = choiceButton(chooseChiNode_, index);
    button->setVisible(pair[0] > 0);
    if (!button->visible()) continue;
    ++used;
    showFace(button->child("Card1"), pair[0]);
    showFace(button->child("Card2"), claimed);
    showFace(button->child("Card3"), pair[1]);
    onTableTap(button, [this, claimed, pair] {
      view_.scene.sendActionMsg(kChow, claimed, pair);
      chooseChiNode_->setVisible(false);
    });
  }
  // One way stands in the middle, two at -140 and 140, and three at 0, -280 and 280. This counts
  // on the used buttons coming first.
  const auto places = used == 2 ? std::array{-140.f, 140.f, 280.f} : std::array{0.f, -280.f, 280.f};
  for (int index = 0; index < kChoices; ++index) choiceButton(chooseChiNode_, index)->setX(places[index]);
}

}  // namespace parlour::mj
