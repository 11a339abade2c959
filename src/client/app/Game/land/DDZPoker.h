#pragma once

#include "client/app/Game/land/PokerCfg.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace parlour::land {

// One card of a hand. Raised, it stands a little above its place.
class CardNode : public Sprite {
 public:
  CardNode(PokerCard card, Vec2 rest) : Sprite(getCardSpriteName(card)), value(card), sPos(rest) { setPosition(rest); }

  bool raised() const { return y() > sPos.y; }
  void setRaised(bool raised) { setY(sPos.y + (raised ? kRise : 0)); }
  void setCardSelected(bool selected) { setColor(selected ? Color{191, 191, 191} : kWhite); }

  static constexpr float kRise = 20;
  const PokerCard value;
  const Vec2 sPos;
};

// All of one seat that is made of cards: its hand, its last play, the number of its cards, and the word for what it has
// just said.
class DDZPoker : public Node {
 public:
  explicit DDZPoker(Seat seat);

  // Empty while the hand is not shown.
  const Cards& handCards() const { return handCards_; }
  const Cards& outCards() const { return outCards_; }
  int cardCount() const { return cardCount_; }
  // False during the deal.
  bool pokerShowed() const { return pokerShowed_; }

  // With `onDealt`, the player's own cards come one by one, and it runs after the last.
  void showHandCards(Cards cards, std::function<void()> onDealt = {});
  void setHandCardCount(int count);
  void hideCardCount() { cardCountNode_->setVisible(false); }
  void showOutCards(Cards cards);
  void clearOutCards() { showOutCards({}); }

  void showBuyao();
  void showCallScore(int score);
  void showCallString(int action);
  void showJiaString(int action);
  void hidePokerInfo() { infoNode_->removeAllChildren(); }

  // In the order in which they lie.
  std::vector<CardNode*> handCardNodes() const;
  // The index of the topmost card at a point of the screen.
  std::optional<int> getCardWithPosition(Vec2 point) const;
  Cards raisedCards() const;
  // Raises these cards, and lowers all others.
  void standCards(const Cards& cards);

 private:
  Vec2 handPlace(int index, int count) const;
  void dealCard(int index, std::function<void()> onDealt);
  void showInfo(std::unique_ptr<Node> word);
  void showInfoText(std::string_view text);

  Seat lPos_;
  Cards handCards_;
  Cards outCards_;
  int cardCount_ = 0;
  bool pokerShowed_ = false;
  Node* handNode_ = add();
  Node* outNode_ = add();
  Node* infoNode_ = add();
  Node* cardCountNode_ = add();
  Label* cardCountTxt_;
};

}  // namespace parlour::land
