/*
 * Turns the finger's path into the range of cards between the one first touched and the one now
 * under it, and flips that range when the finger lifts.
 */
#include "client/app/Game/land/HandSelection.h"

#include "client/app/Game/land/rules/HintSearch.h"

namespace parlour::land {

bool HandSelection::begin(Vec2 point) {
  const auto index = hand_.getCardWithPosition(point);
  if (!index) return false;
  startIndex_ = *index;
  startedEmpty_ = hand_.raisedCards().empty();
  select(startIndex_, startIndex_);
  return true;
}

void HandSelection::move(Vec2 point) {
  if (const auto index = hand_.getCardWithPosition(point))
    select(std::min(startIndex_, *index), std::max(startIndex_, *index));
}

void HandSelection::select(int from, int to) {
  // The range is rebuilt each time, so a sweep from card 3 to 6 and back to 4 leaves only 3 and 4
  // selected.
  selection_.clear();
  int index = 0;
  for (CardNode* card : hand_.handCardNodes()) {
    const bool selected = index >= from && index <= to;
    card->setCardSelected(selected);
    if (selected) selection_.emplace_back(card);
    ++index;
  }
}

void HandSelection::end() {
  for (const Handle<CardNode>& card : selection_) {
    if (card) card->setRaised(!card->raised());
  }
  // This empties selection_, so it must follow the flips.
  cancel();
  if (const auto choice = startedEmpty_ ? smartSelection(hand_.raisedCards()) : std::nullopt) hand_.standCards(*choice);
}

// The range from 0 to -1 holds no index, so every card is deselected.
void HandSelection::cancel() { select(0, -1); }

}  // namespace parlour::land
