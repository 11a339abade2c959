/*
 * Rates a hand from 0 to 3 and picks a seat's next play from the candidates that the hint search
 * finds. Going out at once comes first, then leading, then an answer that spares the other farmer
 * and holds bombs back.
 */
#include "standin/games/landlord/LandlordBot.h"

#include "client/app/Game/land/rules/HintSearch.h"

namespace parlour::standin::landlord_bot {
namespace {

using namespace land;

// Whether a play spends a bomb, the rocket or a part of one.
bool spendsPower(const Cards& play, const Cards& hand) {
  Cards rest = hand;
  RemoveCard(play, rest);
  return GetCardType(play) == CT_MISSILE_CARD || GroupAnalysis(rest).groupCount(4) < GroupAnalysis(hand).groupCount(4);
}

// The longest play that gets rid of the weakest cards.
Cards chooseLead(const CandidateList& leads, const Cards& hand) {
  const auto worth = [&](const Cards& play) {
    // Five cards around a logic value of 5 score 10 - 5 = 5, and a single of value 3 scores 2 - 3
    // = -1. Breaking up a bomb costs as much as spending it.
    return 2 * std::ssize(play) - GetCardLogicValue(play[play.size() / 2]) - (spendsPower(play, hand) ? 50 : 0);
  };
  return std::ranges::max(leads, {}, worth);
}

}  // namespace

int strengthOf(const Cards& cards) {
  // One bomb and one card a step above the ace make 3 + 1 - 2 = 2.
  int points = 3 * GroupAnalysis(cards).groupCount(4);
  for (const PokerCard card : cards) points += std::max(GetCardLogicValue(card) - kAceValue, 0);
  return std::clamp(points - 2, 0, 3);
}

Cards choosePlay(const LandlordHand& hand, int chair) {
  const Cards& cards = hand.players[chair].cards;
  // Tested before bombs are held back, so that a last bomb still ends the hand.
  if (CompareCard(hand.table, cards)) return cards;
  CandidateList plays = SearchOutCard(cards, hand.table);
  for (Cards& play : plays) play = SortCardList(play);
  if (hand.table.empty()) return chooseLead(plays, cards);

  const bool partnersPlay = chair != hand.landlord && hand.tableOwner != hand.landlord;
  if (partnersPlay && (hand.table.size() > 2 || GetCardLogicValue(hand.table.front()) > 10)) return {};
  const bool urgent = !partnersPlay && hand.players[hand.tableOwner].cards.size() <= 8;
  for (const Cards& play : plays) {
    if (urgent || !spendsPower(play, cards)) return play;
  }
  return {};
}

}  // namespace parlour::standin::landlord_bot
