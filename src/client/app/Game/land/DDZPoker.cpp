/*
 * Lays out one seat's cards on nodes placed in the constructor: the hand, the last play, the
 * spoken word and the count badge. showHandCards sorts the hand, builds a CardNode for each card,
 * and either shows them at once or starts dealCard, which calls itself by timer until the hand is
 * complete. Selection lives in the nodes: standCards raises some, and raisedCards reads them back
 * from their height.
 */
#include "client/app/Game/land/DDZPoker.h"

#include "client/app/Game/land/ddzaudio.h"
#include "client/app/help/WidgetUtils.h"

namespace parlour::land {
namespace {

constexpr int kCardsPerRow = 9;
constexpr double kDealDelay = 0.25;
// A tall window gives the stage no more height, and any lower the cards would leave it.
constexpr float kLowestHand = -280;

}  // namespace

std::string getCardSpriteName(PokerCard card) {
  if (!isCard(card)) return "game/land/poker/0.png";
  return fmt::format("game/land/poker/{}/{}.png", GetCardColor(card) >> 4, GetCardValue(card));
}

DDZPoker::DDZPoker(Seat seat) : lPos_(seat) {
  const PokerCfg::Places& places = PokerCfg::kPlaces[seat - 1];
  const auto factors = WidgetUtils::factors();
  const auto stretched = [&](Vec2 at) {
    return seat == kRightSeat ? Vec2(at.x * factors.offxscale, at.y) : Vec2(at.x, at.y * factors.offyscale);
  };
  handNode_->setPosition(stretched(places.handNodePos));
  handNode_->setY(std::max(handNode_->y(), kLowestHand));
  outNode_->setPosition(stretched(places.outNodePos));
  infoNode_->setPosition(outNode_->position());

  // The badge keeps its distance from the seat, which moves outward on a wide screen.
  const float seatX = PokerCfg::PPos[seat - 1].x;
  // PPos counts from the left edge, countNodePos from the middle. With a design width of 1000, a
  // seat at 900 and a badge at 360, this is -40. A stage of 1200 with factor 1.2 then gives 1080 -
  // 40 - 600 = 440.
  const float besideSeat = kDesignSize.width / 2 + places.countNodePos.x - seatX;
  cardCountNode_->setName("count");
  cardCountNode_->setPosition(
      {seatX * factors.offxscale + besideSeat - stage().size().width / 2, places.countNodePos.y});
  cardCountNode_->add<Sprite>(getCardSpriteName(0))->setScale(0.33f);
  cardCountTxt_ =
      cardCountNode_->add<Text>("", TextStyle{.fontSize = 30, .outlineColor = Color::hex(0x4a0e0c), .outlineWidth = 3});
  setHandCardCount(0);
}

void DDZPoker::setHandCardCount(int count) {
  cardCount_ = std::max(count, 0);
  cardCountTxt_->setText(std::to_string(cardCount_));
  cardCountNode_->setVisible(true);
}

Vec2 DDZPoker::handPlace(int index, int count) const {
  const float space = PokerCfg::kPlaces[lPos_ - 1].cardSpace;
  if (lPos_ == kOwnSeat) return {space * (static_cast<float>(index + 1) - static_cast<float>(count) / 2), 0};
  const int column = index % kCardsPerRow - (lPos_ == kRightSeat ? kCardsPerRow - 1 : 0);
  return {space * static_cast<float>(column), 100 - 40 * (index / kCardsPerRow)};
}

void DDZPoker::showHandCards(Cards cards, std::function<void()> onDealt) {
  handCards_ = SortCardList(std::move(cards));
  setHandCardCount(static_cast<int>(handCards_.size()));
  // Only the player's own hand is dealt card by card. Otherwise it shows at once and onDealt is
  // not called.
  pokerShowed_ = !onDealt || lPos_ != kOwnSeat;
  handNode_->stopAllActions();
  handNode_->removeAllChildren();
  for (int index = 0; index < cardCount_; ++index) {
    auto* card = handNode_->add<CardNode>(handCards_[index], handPlace(index, cardCount_));
    card->setScale(lPos_ == kOwnSeat ? 0.9f : 0.5f);
    card->setVisible(pokerShowed_);
  }
  if (pokerShowed_) return;
  ddzaudio::playDispatchCards();
  handNode_->after(kDealDelay, [this, onDealt = std::move(onDealt)] { dealCard(0, onDealt); });
}

// Each card lands right of the middle and pushes those before it half a place to the left, so that all end at rest.
void DDZPoker::dealCard(int index, std::function<void()> onDealt) {
  const std::vector<CardNode*> cards = handCardNodes();
  // A card is placed while hidden and shown one step later. The last call, with index past the
  // end, shows the final card and reports the deal. An empty hand goes straight to the report.
  if (index > 0) cards[index - 1]->setVisible(true);
  if (index == std::ssize(cards)) {
    pokerShowed_ = true;
    return onDealt();
  }
  cards[index]->setPosition(handPlace(index, index + 1));
  // When the third card comes, it is put at 1.5 places, and the two before it move from 0 and 1 to
  // -0.5 and 0.5.
  for (int dealt = 0; dealt < index; ++dealt) {
    cards[dealt]->runAction(act::moveTo(PokerCfg::cardMoveTime, handPlace(dealt, index + 1)));
  }
  handNode_->after(PokerCfg::duration, [this, index, onDealt] { dealCard(index + 1, onDealt); });
}

void DDZPoker::showOutCards(Cards cards) {
  outCards_ = std::move(cards);
  outNode_->removeAllChildren();
  const auto count = static_cast<float>(outCards_.size());
  // Four cards take places -1 to 2 at the player's own seat, -3 to 0 on the right and 0 to 3 on
  // the left.
  float place = lPos_ == kOwnSeat ? 1 - count / 2 : lPos_ == kRightSeat ? 1 - count : 0;
  for (const PokerCard card : outCards_) {
    outNode_->add<CardNode>(card, Vec2(PokerCfg::outCardSpace * place++, 0))->setScale(0.6f);
  }
}

void DDZPoker::showInfo(std::unique_ptr<Node> word) {
  hidePokerInfo();
  infoNode_->addChild(std::move(word));
}

void DDZPoker::showInfoText(std::string_view text) {
  showInfo(std::make_unique<Text>(text, TextStyle{.font = "font/fzcy_s.TTF",
                                                  .fontSize = 42,
                                                  .color = Color::hex(0xffe08a),
                                                  .outlineColor = Color::hex(0x5a1a10),
                                                  .outlineWidth = 3}));
}

void DDZPoker::showBuyao() { showInfo(std::make_unique<Sprite>("game/land/word_buyao.png")); }

void DDZPoker::showCallScore(int score) {
  if (score >= 1 && score <= 3) showInfo(std::make_unique<Sprite>(fmt::format("game/land/word_score{}.png", score)));
}

void DDZPoker::showCallString(int action) {
  constexpr std::string_view kWords[] = {"不叫", "叫地主", "不抢", "抢地主"};
  // An action without a word leaves the last word standing, so sceneQiang can pass the call and
  // then the grab, and the later answer wins.
  if (hasIndex(kWords, action)) showInfoText(kWords[action]);
}

void DDZPoker::showJiaString(int action) {
  constexpr std::string_view kWords[] = {"不加倍", "加倍", "超级加倍"};
  if (action >= 1 && action <= 3) showInfoText(kWords[action - 1]);
}

std::vector<CardNode*> DDZPoker::handCardNodes() const {
  std::vector<CardNode*> cards;
  // The cast holds because showHandCards alone fills handNode_, and only with CardNodes.
  for (Node* card : handNode_->children()) cards.push_back(static_cast<CardNode*>(card));
  return cards;
}

std::optional<int> DDZPoker::getCardWithPosition(Vec2 point) const {
  const std::vector<CardNode*> cards = handCardNodes();
  // Later cards lie over earlier ones, so the search runs from the last.
  for (int index = static_cast<int>(cards.size()) - 1; index >= 0; --index) {
    const Rect box = cards[index]->boundingBox();
    // Reaches 20 below the card, so that a raised one still answers at the foot of its old place.
    const Rect reach{box.x, box.y - CardNode::kRise, box.width, box.height + CardNode::kRise};
    if (reach.contains(handNode_->toLocal(point))) return index;
  }
  return std::nullopt;
}

Cards DDZPoker::raisedCards() const {
  Cards raised;
  for (const CardNode* card : handCardNodes()) {
    if (card->raised()) raised.push_back(card->value);
  }
  return raised;
}

void DDZPoker::standCards(const Cards& cards) {
  for (CardNode* card : handCardNodes()) card->setRaised(std::ranges::count(cards, card->value) > 0);
}

}  // namespace parlour::land
