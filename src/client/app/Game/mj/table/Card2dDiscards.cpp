// The discards of a tile area: the rows, the enlarged tile and the pointer.

#include <fmt/core.h>

#include "client/app/Game/mj/MJGameView.h"
#include "client/app/help/AudioUtils.h"

namespace parlour::mj {
namespace {

// One seat's rows hold 30 discards. A seat draws up to twice that, with indexes 30 to 59 going
// into the slots of the seat after it.
constexpr int kDiscardSlots = 30;
constexpr double kShowSeconds = 0.5;
constexpr double kFlightSeconds = 0.12;
constexpr float kLandedScale = 0.4f;
constexpr float kBesideHead = 125;
constexpr int kBigCardOrder = 9999;
constexpr Vec2 kBigFace{46, 56};
constexpr Vec2 kOverflowFlight{200, 200};
constexpr BySeat<Vec2> kPointerShift{{Vec2{30, 0}, {30, 0}, {20, 0}, {-30, 0}}};

std::unique_ptr<Node> createBigCardNode(TileValue tile) {
  auto body = std::make_unique<Sprite>(kStandingBody);
  body->setName("bigCard");
  body->add<Sprite>(faceImage(tile))->setPosition(kBigFace);
  body->add<Sprite>(tableImage("mine_hand_light"))->setPosition(body->size().center());
  return body;
}

Vec2 bigCardStart(int seat, Vec2 head) {
  const float x = seat == kLeft ? head.x + kBesideHead : seat == kRight ? head.x - kBesideHead : kDesignSize.width / 2;
  return {x, head.y - kDesignSize.height};
}

}  // namespace

void Card2d::showOutCards() {
  // One by one, since the row may also hold the previous seat's overflow.
  for (const auto& tile : std::exchange(outCardNodes, {})) {
    if (tile) tile->removeFromParent();
  }
  // Index 30 becomes slot 0 of the next seat and index 59 its slot 29. Later discards stay in
  // outCards but get no node.
  for (int index = 0; index < countWithin(outCards, 2 * kDiscardSlots); ++index) drawDiscard(index);
}

// Discards that the rows have no room for continue in those of the next seat, on top of what lies there.
void Card2d::drawDiscard(int index) {
  const bool overflow = index >= kDiscardSlots;
  const int seat = overflow ? lPos + 1 : lPos;
  // The last seat has no neighbour, so its overflow is left undrawn. Its outCardNodes then stays
  // at 30 or fewer, which keeps overflows() false and lPos + 1 a valid index in lastDiscardArea().
  if (!isSeat(seat)) return;
  auto tile = TileNode::inSlot(seat, "cp", index % kDiscardSlots, outCards[index], isWild(outCards[index]));
  if (!tile) return;
  if (overflow) tile->setZOrder(tile->zOrder() + kBigCardOrder);
  outCardNodes.emplace_back(view_.card2d[seat]->cpNode_->addChild(std::move(tile)));
}

void Card2d::showBigCard(TileValue tile, TileNode* touched) {
  view_.hideCardPoint();
  // The list takes the tile at once, while the row is redrawn only on landing. If an enlarged tile
  // is still up, the call ends below and the landing of that earlier tile draws both discards.
  outCards.push_back(tile);
  if (touched) touched->setVisible(false);
  if (bigCard) return;

  if (isTile(tile)) view_.say(fmt::format("{}_{}", suitOf(tile), pointOf(tile)));
  bigCard = addChild(createBigCardNode(tile), kBigCardOrder);
  bigCard->setPosition(bigCardStart(lPos, view_.scene.player[lPos]->node->position()));
  putCardToOut(kShowSeconds, touched != nullptr);
}

void Card2d::putCardToOut(double delay, bool own) {
  const auto land = [this, own] {
    if (!own) AudioUtils->playEffect("game/mj/sound/Bg_chupai.mp3");
    showOutCards();
    showCardPoint();
    removeBigCard();
  };
  // The sequence runs on the area itself, not on the enlarged tile, so removeLastOutCard() can
  // cancel a pending landing with stopAllActions(). Landing redraws the row before it places the
  // pointer, because the pointer takes its place from the last node.
  runAction(act::sequence(
      {act::delay(delay), act::call([this] { flyBigCard(); }), act::delay(kFlightSeconds), act::call(land)}));
}

void Card2d::flyBigCard() {
  if (!bigCard) return;
  view_.hideCardPoint();
  // The new tile has no node yet, so both the overflow test and the target go by the discards
  // drawn before it. With an empty row the target is the first slot.
  const Action move = overflows() ? act::moveBy(kFlightSeconds, lPos == kTop ? -kOverflowFlight : kOverflowFlight)
                                  : act::moveTo(kFlightSeconds, cpNode_->position() + getLastOutCardPos());
  bigCard->runAction(act::spawn({act::scaleTo(kFlightSeconds, kLandedScale), move}));
}

void Card2d::removeBigCard() {
  if (bigCard) bigCard->removeFromParent();
}

bool Card2d::removeLastOutCard(TileValue tile) {
  if (outCards.empty() || outCards.back() != tile) return false;
  // A landing still to come would draw the row and show the pointer again after the discard has
  // been taken back. The pointer must also go before the redraw: dropping from 31 nodes to 30
  // changes which area lastDiscardArea() returns.
  stopAllActions();
  removeBigCard();
  hideCardPoint();
  outCards.pop_back();
  showOutCards();
  return true;
}

bool Card2d::overflows() const { return outCardNodes.size() > kDiscardSlots; }

Card2d& Card2d::lastDiscardArea() { return overflows() ? *view_.card2d[lPos + 1] : *this; }

Vec2 Card2d::getLastOutCardPos() const {
  return outCardNodes.empty() ? placeIn(tileLayout(lPos, "cp")["c"]["0"]) : outCardNodes.back()->position();
}

void Card2d::showCardPoint() {
  if (outCardNodes.empty()) return;
  const Card2d& area = lastDiscardArea();
  Sprite* pointer = area.cardPoint_;
  pointer->stopAllActions();
  // An overflowing discard is a child of the next seat's node, so the origin, the pointer and its
  // shift are all taken from that area.
  pointer->setPosition(area.cpNode_->position() + getLastOutCardPos() + kPointerShift[area.lPos]);
  pointer->setScale(0.8f);
  pointer->setVisible(true);
  const Ease bob = ease::inOut(1.4f);
  pointer->runAction(act::forever(act::sequence({act::moveBy(1, {0, 10}, bob), act::moveBy(1, {0, -10}, bob)})));
}

void Card2d::pointAtLastDiscard(TileValue tile) {
  if (!outCards.empty() && outCards.back() == tile) showCardPoint();
}

void Card2d::hideCardPoint() {
  for (Sprite* pointer : {cardPoint_, lastDiscardArea().cardPoint_}) {
    pointer->stopAllActions();
    pointer->setVisible(false);
  }
}

}  // namespace parlour::mj
