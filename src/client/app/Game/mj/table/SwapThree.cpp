/*
 * Runs the swap of three tiles from picking to the new hand. Picks gather in huanCards_, by
 * suggestion or by tap, and updateHuanNode opens the confirm button at exactly three; confirm
 * takes them out of the hand and sends them. huanEnd then starts afresh: it removes given tiles
 * that are still in a hand, flies the stacks, deals the received tiles after 2.5 seconds and
 * closes 2 seconds later. Its timers hang on the two panel nodes, so clear can cut the exchange
 * short by stopping their actions.
 */
#include "client/app/Game/mj/table/SwapThree.h"

#include <fmt/core.h>

#include <algorithm>

#include "client/app/Game/mj/MJGameView.h"

namespace parlour::mj {
namespace {

constexpr int kSwapped = 3;
constexpr std::size_t kFullHand = 13;
constexpr double kExchangeSeconds = 2.5;
constexpr double kDisplaySeconds = 2;
constexpr double kSlideSeconds = 0.4;
constexpr int kToPrevious = 1;
constexpr int kAcross = 2;
constexpr int kToNext = 3;

// The three face-down tiles in front of a seat.
struct Stack {
  Vec2 centre;
  Vec2 step;
  // Multiplied by the tile's number and added to a drawing order of 10: 1 gives 11, 12 and 13, and
  // -1 gives 9, 8 and 7.
  int orderStep;
  Vec2 inward;  // towards the middle of the table
};
constexpr BySeat<Stack> kStacks{{Stack{{667, 200}, {50, 0}, 1, {0, 200}},
                                 {{1034, 425}, {-8, 30}, -1, {-200, 0}},
                                 {{667, 590}, {-40, 0}, -1, {0, -200}},
                                 {{300, 425}, {-8, -30}, 1, {200, 0}}}};

// Turns the inward vector by a quarter for the neighbours. From the bottom, (0, 200) gives (-200,
// 0) towards the previous seat and (200, 0) towards the next.
Vec2 travel(int seat, int direction) {
  const Vec2 inward = kStacks[seat].inward;
  const Vec2 leftward{-inward.y, inward.x};
  return direction == kAcross ? inward : direction == kToPrevious ? leftward : -leftward;
}

std::string stackImage(int seat, int number) {
  if (seat == kBottom || seat == kTop) return tableImage("B_down_00");
  // The side seats have an image per place: numbers 1 to 3 take 6, 7 and 8 on the right, and 8, 7
  // and 6 on the left, where addStack also flips them.
  return tableImage(fmt::format("L_down_0{}", seat == kRight ? 5 + number : 9 - number));
}

// The three tiles of a chair.
Tiles rowOf(const Tiles& tiles, int chair) {
  Tiles row;
  for (int index = 0; index < kSwapped; ++index) row.push_back(valueAt(tiles, kSwapped * chair + index));
  return row;
}

}  // namespace

SwapThree::SwapThree(MJGameView& view)
    : view_(view),
      huanNode_(view.node->child("Node_huan")),
      huanAnimationNode_(view.node->child("Node_huan_animation")) {
  onTableTap(huanNode_->child<Widget>("btn_sure"), [this] { confirm(); });
}

void SwapThree::showHuan(bool shown) {
  huanNode_->setVisible(shown);
  if (!shown) return;
  handedOver_ = false;
  updateHuanNode();
}

void SwapThree::standHuanCards(const Tiles& tiles) {
  huanCards_.clear();
  Card2d& hand = *view_.card2d[kBottom];
  for (int index = 0; index < countWithin(tiles, kSwapped); ++index) {
    // Tiles already raised are passed over, so that two equal suggestions raise two different
    // tiles and not one twice.
    const auto found = std::ranges::find_if(
        hand.handCardNodes, [&](const auto& tile) { return tile->value == tiles[index] && !tile->raised(); });
    if (found == hand.handCardNodes.end()) continue;
    hand.standUp(**found);
    huanCards_.push_back(*found);
  }
  updateHuanNode();
}

void SwapThree::toggle(TileNode& tile) {
  // A second three would leave the hand on screen short of the server's.
  if (!huanNode_->visible() || handedOver_) return;
  // Drops handles whose tile node has gone, since the first pick is dereferenced below and the
  // count decides whether another fits.
  std::erase(huanCards_, nullptr);
  Card2d& hand = *view_.card2d[kBottom];
  if (tile.raised()) {
    std::erase(huanCards_, &tile);
    hand.sitDown(tile);
  } else if (huanCards_.empty() ||
             (huanCards_.size() < kSwapped && suitOf(*tile.value) == suitOf(*huanCards_.front()->value))) {
    hand.standUp(tile);
    huanCards_.emplace_back(&tile);
  }
  updateHuanNode();
}

void SwapThree::updateHuanNode() {
  std::erase(huanCards_, nullptr);
  const bool complete = huanCards_.size() == kSwapped;
  auto* sure = huanNode_->child<Button>("btn_sure");
  sure->setEnabled(complete);
  sure->setBright(complete);
  sure->child<Sprite>("Image")->setImage(complete ? "common/common/word_queding_blue.png"
                                                  : "common/common/word_queding_gray.png");
  for (const auto& tile : view_.card2d[kBottom]->handCardNodes) {
    tile->tint(complete && !tile->raised() ? kDimmedTile : kWhite);
  }
}

void SwapThree::confirm() {
  std::erase(huanCards_, nullptr);
  if (huanCards_.size() == kSwapped) {
    Card2d& hand = *view_.card2d[kBottom];
    Tiles picked;
    // The picks are emptied and their values copied before removeCards and the redraw, which may
    // do away with the tile nodes.
    for (const auto& tile : std::exchange(huanCards_, {})) picked.push_back(*tile->value);
    hand.removeCards(picked);
    hand.showHandCards();
    view_.scene.sendHuanMsg(picked);
    handedOver_ = true;
  }
  updateHuanNode();
}

void SwapThree::removeHuanCards(int seat) {
  if (!isSeat(seat)) return;
  Card2d& area = *view_.card2d[seat];
  area.handCards.erase(area.handCards.begin(), area.handCards.begin() + countWithin(area.handCards, kSwapped));
  area.showHandCards(HandSort::Whole);
}

void SwapThree::huanEnd(const Tiles& received, const Tiles& given, int direction) {
  // clear resets isHuanAnimation_ and stops the timers, so it has to come before the flag is set
  // and the new ones start.
  clear();
  takeGivenTiles(given);
  isHuanAnimation_ = true;
  // Started first, so that its closing redraw comes before the received tiles are raised.
  huanAnimation(std::clamp(direction, kToPrevious, kToNext));
  huanNode_->after(kExchangeSeconds, [this, received] { dealReceivedTiles(received); });
  huanNode_->after(kExchangeSeconds + kDisplaySeconds, [this] { finish(); });
}

// From the seats that have not been seen to hand them over: all of them in a replay.
void SwapThree::takeGivenTiles(const Tiles& given) {
  int chair = 0;
  for (const int seat : view_.scene.seatsInPlay()) {
    // The row is read before a seat can be skipped, so that the rows stay in step with the seats.
    const Tiles row = rowOf(given, chair++);
    Card2d& area = *view_.card2d[seat];
    // A hand of 13 or 14 that has given its three holds 10 or 11, and taking the row again would
    // cost it more.
    if (!view_.scene.isReplay && area.handCards.size() < kFullHand) continue;
    area.removeCards(row);
    area.showHandCards(HandSort::Whole);
  }
}

void SwapThree::dealReceivedTiles(const Tiles& received) {
  int chair = 0;
  for (const int seat : view_.scene.seatsInPlay()) {
    const Tiles row = rowOf(received, chair++);
    Card2d& area = *view_.card2d[seat];
    area.handCards.insert(area.handCards.end(), row.begin(), row.end());
    area.showHandCards(HandSort::Whole);
    // Raising them makes them the picks for a while, which dims the other tiles; finish undoes
    // both.
    if (seat == kBottom && !view_.scene.isReplay) standHuanCards(row);
  }
}

void SwapThree::finish() {
  isHuanAnimation_ = false;
  // Must be empty before updateHuanNode, which would otherwise leave the hand dimmed.
  huanCards_.clear();
  view_.card2d[kBottom]->sitDownAllCard();
  updateHuanNode();
  view_.scene.huanAnimationEnd();
  if (view_.scene.isReplay) view_.scene.gameReplay();
}

void SwapThree::huanAnimation(int direction) {
  huanAnimationNode_->setVisible(true);
  const std::vector<int> inPlay = view_.scene.seatsInPlay();
  for (const int seat : kSeats) {
    for (const int way : {kToPrevious, kAcross, kToNext}) {
      huanAnimationNode_->child(fmt::format("arrow_{}_{}", way, seat))->setVisible(way == direction);
    }
    view_.scene.player[seat]->setHuanStatus(Progress::Hidden);
    if (std::ranges::count(inPlay, seat) > 0) addStack(seat, direction);
  }
  huanAnimationNode_->after(kExchangeSeconds, [this] {
    removeStacks();
    for (Card2d* area : view_.card2d) area->showHandCards(HandSort::Whole);
  });
}

// Each tile slides away and fades. A second later it comes in again: back the same way across the table, and otherwise
// from the far side, as if from the neighbour.
void SwapThree::addStack(int seat, int direction) {
  const Stack& stack = kStacks[seat];
  const Vec2 way = travel(seat, direction);
  for (int number = 1; number <= kSwapped; ++number) {
    auto* tile =
        view_.node->addChild(std::make_unique<Sprite>(stackImage(seat, number)), 10 + stack.orderStep * number);
    const Vec2 home = stack.centre + stack.step * static_cast<float>(number - 2);
    tile->setPosition(home);
    tile->setScale(seat == kTop ? 0.8f : 1);
    tile->setFlippedX(seat == kLeft);
    // The stacks hang on the table's own node, so hiding huanAnimationNode_ doesn't hide them;
    // removeStacks finds them through this list.
    cardListTable_.emplace_back(tile);

    // Towards the previous seat the delays run 0.2, 0.1 and 0 seconds, otherwise 0.1, 0.2 and 0.3.
    const double stagger = 0.1 * (direction == kToPrevious ? kSwapped - number : number);
    const Vec2 comesFrom = direction == kAcross ? home + way : home - way;
    // The slowest tile needs 0.5 + 0.3 + 0.4 + 0.6 + 0.4 = 2.2 seconds, which must stay under
    // kExchangeSeconds, when the stacks are removed.
    tile->runAction(act::sequence({act::delay(0.5 + stagger),
                                   act::spawn({act::fadeOut(kSlideSeconds), act::moveBy(kSlideSeconds, way)}),
                                   act::delay(1 - kSlideSeconds), act::moveTo(0, comesFrom),
                                   act::spawn({act::fadeIn(kSlideSeconds), act::moveTo(kSlideSeconds, home)})}));
  }
}

void SwapThree::removeStacks() {
  for (const auto& tile : std::exchange(cardListTable_, {})) tile->removeFromParent();
  huanAnimationNode_->setVisible(false);
}

void SwapThree::clear() {
  huanNode_->stopAllActions();
  huanNode_->setVisible(false);
  huanAnimationNode_->stopAllActions();
  removeStacks();
  huanCards_.clear();
  isHuanAnimation_ = false;
  handedOver_ = false;
}

}  // namespace parlour::mj
