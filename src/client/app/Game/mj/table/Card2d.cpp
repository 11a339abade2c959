/*
 * Keeps the tiles of one seat as lists and draws them as nodes. A change to the hand, the melds or
 * the won tiles appears only when showHandCards discards the old nodes and builds new ones: melds
 * first, then won tiles, then the hand, whose place at the bottom seat depends on where the melds
 * end. Marks, locks and resting positions live on the tile nodes, so a redraw loses them and they
 * have to be set again.
 */
#include "client/app/Game/mj/table/Card2d.h"

#include <algorithm>

#include "client/app/Game/mj/MJGameView.h"

namespace parlour::mj {
namespace {

constexpr float kTileWidth = TileNode::kStandingWidth;
constexpr float kHandMargin = 25;
constexpr float kDrawnGap = 20;
constexpr float kMeldGap = 30;
constexpr float kRaise = 20;
constexpr int kHandSlots = 14;
constexpr int kFirstKongSlot = 101;
constexpr int kHuCycle = 9;
constexpr int kFaintOpacity = 143;
constexpr float kTopLaidShift = 200;
constexpr BySeat<Vec2> kDrawnTileShift{{Vec2{}, {-3, 16}, {-10, 0}, {-6, -12}}};

// The value of each of a meld's first three tiles; none lies face down.
std::optional<TileValue> meldTile(const WeaveItem& meld, int position) {
  if (!meld.cbPublicCard) return std::nullopt;
  // cbEatCards holds the two outer tiles of a chow: positions 0 and 2 read entries 0 and 1, and
  // position 1 is the centre. A centre of 5 with 4 and 6 eaten gives 4, 5, 6.
  if (meld.cbWeaveKind != kChow || position == 1) return meld.cbCenterCard;
  return valueAt(meld.cbEatCards, position / 2, meld.cbCenterCard);
}

}  // namespace

Card2d::Card2d(MJGameView& view, int seat)
    : lPos(seat),
      view_(view),
      cpNode_(addKindNode("cp")),
      spNode_(addKindNode("sp")),
      hpNode_(addKindNode("hp")),
      pgNode_(addKindNode("pg")),
      cardPoint_(add<Sprite>(tableImage("Pointer"))) {
  cardPoint_->setName("cardPoint");
  cardPoint_->setVisible(false);
  if (seat != kBottom) return;
  // A dragged tile passes over everything else.
  spNode_->setZOrder(1);
  if (tileLayout(seat, "sp").isNull()) spNode_->setY(TileNode::kStandingHeight - kDesignSize.height);
}

Node* Card2d::addKindNode(const char* kind) {
  Node* node = add();
  node->setName(kind);
  node->setPosition(placeIn(tileLayout(lPos, kind)));
  return node;
}

// The lists are emptied before the two show calls, which draw from them.
void Card2d::clear() {
  stopAllActions();
  queValue.reset();
  huCard.clear();
  diaphaneity.clear();
  handCards.clear();
  specialCards.clear();
  outCards.clear();
  showHandCards();
  showOutCards();
  removeBigCard();
}

bool Card2d::isWild(TileValue tile) const { return view_.jing.isWild(tile); }

void Card2d::sorthandCards(HandSort sort, bool keepDrawn) {
  std::optional<TileValue> apart;
  // The last entry is set aside so that sorting cannot move it in among the others: the kWonTiles
  // marker in any case, a drawn tile only if the caller wants it apart.
  if (!handCards.empty() &&
      (handCards.back() == kWonTiles || (sort == HandSort::KeepDrawnApart && isDrawnHand(handCards)))) {
    apart = handCards.back();
    handCards.pop_back();
  }
  sortTiles(handCards, queValue, view_.jing.getJingInfo());
  // After a win in such a game the entry set aside is not put back. It leaves handCards itself,
  // not only the picture, unless keepDrawn is set.
  const bool dropped = view_.scene.isBloodFlow() && !huCard.empty() && !keepDrawn;
  if (apart && !dropped) handCards.push_back(*apart);
}

void Card2d::showHandCards(std::optional<HandSort> sort, HandLook look) {
  // The selection goes first, while the tile nodes it may refer to still exist.
  view_.touch.dropSelection();
  for (Node* kind : {spNode_, hpNode_, pgNode_}) kind->removeAllChildren();
  specialCardNodes.clear();
  handCardNodes.clear();
  meldsLeft_.reset();

  // Unless the caller says otherwise, a replay sorts the drawn tile in with the rest.
  sorthandCards(sort.value_or(view_.scene.isReplay ? HandSort::Whole : HandSort::KeepDrawnApart), look.keepDrawn);
  drawMelds();
  drawHuTiles();
  drawHand(look.faceUp);
}

TileNode* Card2d::addSpecial(Node* parent, std::string_view kind, int slot, std::optional<TileValue> tile) {
  auto node = TileNode::inSlot(lPos, kind, slot, tile, tile && isWild(*tile));
  // Callers that use the node have to test for null, since a slot may yield no tile.
  if (!node) return nullptr;
  specialCardNodes.emplace_back(node.get());
  return parent->addChild(std::move(node));
}

void Card2d::drawMelds() {
  constexpr int kMostMelds = 4;
  for (int index = 0; index < countWithin(specialCards, kMostMelds); ++index) {
    const WeaveItem& meld = specialCards[index];
    for (int position = 0; position < 3; ++position) {
      const TileNode* tile = addSpecial(pgNode_, "pg", 3 * index + position, meldTile(meld, position));
      // Ends as the place of the last meld tile laid, with the node's own x added so that drawHand
      // can use it for spNode_.
      if (tile) meldsLeft_ = pgNode_->x() + tile->x();
    }
    if (meld.cbWeaveKind != kPong && meld.cbWeaveKind != kChow) {
      // Anything but a pong or a chow gets a fourth tile with its value showing, even when the
      // three others are face down. The meld at index 2 takes slots 6 to 8 and 101 + 6 = 107.
      addSpecial(pgNode_, "pg", kFirstKongSlot + 3 * index, meld.cbCenterCard);
    }
  }
}

void Card2d::drawHuTiles() {
  const auto draw = [this](int slot, TileValue tile) {
    TileNode* node = addSpecial(hpNode_, "hp", slot, tile);
    if (node && diaphaneity.contains(tile)) node->setOpacity(kFaintOpacity);
  };
  int number = 0;
  for (const auto& entry : huCard) {
    int slot = std::max(++number % kHuCycle, 1) - 1;
    if (const auto* restored = std::get_if<Tiles>(&entry)) {
      // A restored list fills consecutive slots but counts as a single entry.
      for (const TileValue tile : *restored) draw(slot++, tile);
    } else {
      draw(slot, std::get<TileValue>(entry));
    }
  }
}

void Card2d::drawHand(bool faceUp) {
  if (lPos == kBottom) spNode_->setX(meldsLeft_.value_or(kHandMargin));
  for (int index = 0; index < std::ssize(handCards); ++index) {
    // The marker gets no node but still counts in the index and the size of the hand, so
    // handCardNodes can be shorter than handCards.
    if (handCards[index] == kWonTiles) continue;
    auto tile = lPos == kBottom ? ownHandTile(index) : otherHandTile(index, faceUp);
    if (!tile) continue;
    tile->setTag(handCards[index]);
    // The resting position, from which standUp and sitDown place the tile.
    tile->sPos = tile->position();
    handCardNodes.emplace_back(spNode_->addChild(std::move(tile)));
  }
  if (lPos == kBottom && view_.canOperateCard) lockOtherSuits();
}

// Without melds the hand runs from the left edge. With melds it ends at them, leaving room for a drawn tile.
std::unique_ptr<TileNode> Card2d::ownHandTile(int index) {
  const int count = static_cast<int>(handCards.size());
  const bool drawn = isDrawnHand(handCards);
  float x = kTileWidth * static_cast<float>(index);
  // Ten tiles end one tile's width and 30 short of the melds. When an eleventh is drawn, count
  // replaces count + 1, so the ten stay where they are and the new tile fills the gap, 20 further
  // right.
  if (meldsLeft_) x -= kTileWidth * static_cast<float>(drawn ? count : count + 1) + kMeldGap;
  if (drawn && index == count - 1) x += kDrawnGap;

  auto tile = TileNode::standing(handCards[index], isWild(handCards[index]));
  tile->setX(x);
  return tile;
}

std::unique_ptr<TileNode> Card2d::otherHandTile(int index, bool faceUp) const {
  const TileValue value = handCards[index];
  const int fromEnd = kHandSlots - 1 - index;
  const bool open = view_.scene.isReplay || (faceUp && value != kHiddenTile);
  // Once the seat has won in such a game, its hand lies flat even if it is not open, and its tiles
  // are then passed without a value.
  if (open || (view_.scene.isBloodFlow() && !huCard.empty())) {
    auto tile = TileNode::inSlot(lPos, "tp", fromEnd, open ? std::optional(value) : std::nullopt, isWild(value));
    if (tile && lPos == kTop) tile->setX(tile->x() + kTopLaidShift);
    return tile;
  }
  auto tile = TileNode::inSlot(lPos, "sp", lPos == kLeft ? index : fromEnd, value);
  // With fourteen tiles the one apart is in slot 0 at each of these seats: index 0 on the left,
  // and index 13 elsewhere, as 13 - 13 = 0.
  const bool apart = isDrawnHand(handCards) && index == (lPos == kLeft ? 0 : std::ssize(handCards) - 1);
  if (tile && apart) tile->setPosition(tile->position() + kDrawnTileShift[lPos]);
  return tile;
}

// The missing suit has to be played out first.
void Card2d::lockOtherSuits() {
  const auto missing = [this](const Handle<TileNode>& tile) { return suitOf(*tile->value) == queValue; };
  // A hand without a tile of the missing suit stays free; otherwise nothing in it could be played.
  if (std::ranges::none_of(handCardNodes, missing)) return;
  for (const auto& tile : handCardNodes) {
    if (missing(tile)) continue;
    tile->tint(kDimmedTile);
    tile->notAvailable = true;
  }
}

void Card2d::removeCards(const Tiles& tiles) {
  for (const TileValue tile : tiles) removeLast(handCards, tile);
}

// A count above the size of the hand empties it; the clamp keeps the unsigned subtraction from
// wrapping.
void Card2d::removeCards(std::size_t count) { handCards.resize(handCards.size() - std::min(count, handCards.size())); }

TileNode* Card2d::getCardWithPosition(Vec2 world) const {
  const Vec2 point = spNode_->toLocal(world);
  for (const auto& tile : handCardNodes) {
    const Rect box{tile->x(), tile->y() - kRaise, kTileWidth, TileNode::kStandingHeight + kRaise};
    // A locked tile ends the search with null, just as if no tile had been touched.
    if (box.contains({point.x, -point.y})) return tile->notAvailable ? nullptr : tile.get();
  }
  return nullptr;
}

void Card2d::standUp(TileNode& tile) {
  // Measured from the resting position, so standing up twice raises the tile no further.
  tile.setPosition(tile.sPos + Vec2(0, kRaise));
  sendSelCard(tile);
}

void Card2d::sitDown(TileNode& tile) {
  tile.setPosition(tile.sPos);
  closeHintOnOwnTurn();
}

void Card2d::sitDownAllCard() {
  for (const auto& tile : handCardNodes) sitDown(*tile);
}

void Card2d::sendSelCard(const TileNode& tile) {
  closeHintOnOwnTurn();
  // Only tiles that showHuInfo has marked have a hint to ask for.
  if (tile.huType) view_.hints.ask(*tile.value);
}

void Card2d::closeHintOnOwnTurn() {
  // During another seat's turn the hint stays open.
  if (view_.curPlayer == kBottom) view_.hints.showHuCards(std::nullopt);
}

void Card2d::showHuInfo(const Tiles& marked, Unmarked others) {
  // With nothing marked, no tile is dimmed or locked, whatever is asked for the others.
  if (marked.empty()) return;
  for (const auto& tile : handCardNodes) {
    tile->huType = std::ranges::count(marked, *tile->value) > 0;
    if (tile->huType) tile->add<Sprite>(tableImage("Pointer"))->setPosition({kTileWidth / 2, kRaise});
    if (!tile->huType && others == Unmarked::Keep) continue;
    tile->setColor(tile->huType ? kWhite : kDimmedTile);
    // A marked tile is also freed if lockOtherSuits had locked it.
    tile->notAvailable = !tile->huType;
  }
}

void Card2d::setCardColorByValue(TileValue tile, Color color) {
  // The hand is left out: only melds, won tiles and played tiles are tinted. The handles may be
  // empty, hence the test.
  for (const auto* nodes : {&specialCardNodes, &outCardNodes}) {
    for (const auto& node : *nodes) {
      if (node && node->value == tile) node->tintBody(color);
    }
  }
}

}  // namespace parlour::mj
