/*
 * Names the play that a list of cards forms and decides whether one play may follow another.
 * GetCardType cuts the list into runs of equal value with GroupAnalysis and judges by their
 * counts. CompareCard does this for both plays and then compares a key value, for which
 * SortOutCardList brings the main groups of a winged play to the front. The lists must already be
 * in SortCardList's order, since the runs and the joker test go by position.
 */
#include "client/app/Game/land/rules/DDZGameLogic.h"

#include <algorithm>

namespace parlour::land {
namespace {

// `groups` must not be empty and comes strongest first, so each group has to be one lower than the
// last: 7 6 5 passes, 7 6 4 fails where 5 is expected. A top above the ace is refused, which keeps
// out twos and jokers.
bool formLine(const std::vector<Cards>& groups) {
  int expected = GetCardLogicValue(groups.front().front());
  if (expected > kAceValue) return false;
  return std::ranges::all_of(groups,
                             [&](const Cards& group) { return GetCardLogicValue(group.front()) == expected--; });
}

CardType typeWithFour(const GroupAnalysis& analysis, int count) {
  if (analysis.groupCount(4) > 1) return CT_ERROR;
  if (count == 4) return CT_BOMB_CARD;
  if (count == 6) return CT_FOUR_TAKE_ONE;
  // 7777 with 88 and 99 passes; 7777 with 888 and 9 also has eight cards, but no two pairs.
  return count == 8 && analysis.groupCount(2) == 2 ? CT_FOUR_TAKE_TWO : CT_ERROR;
}

CardType typeWithTriples(const GroupAnalysis& analysis, int count) {
  const int triples = analysis.groupCount(3);
  if (triples > 1 && !formLine(analysis.groups(3))) return CT_ERROR;
  if (count == 3 * triples) return triples == 1 ? CT_THREE : CT_THREE_LINE;
  // Single wings need not differ: 555 444 with KK has 8 = 4 * 2 cards.
  if (count == 4 * triples) return CT_THREE_TAKE_ONE;
  return count == 5 * triples && analysis.groupCount(2) == triples ? CT_THREE_TAKE_TWO : CT_ERROR;
}

int keyValueOf(const Cards& play) {
  // In K 5 5 5 the front card is a wing, so the key must come from the triple: 5.
  const Cards mainFirst = SortOutCardList(play);
  return GetCardLogicValue(mainFirst.empty() ? play.front() : mainFirst.front());
}

}  // namespace

Cards fullDeck() {
  Cards deck;
  for (int suit = 0; suit < 4; ++suit) {
    for (int face = 1; face <= 13; ++face) deck.push_back(MakeCardData(face, suit));
  }
  deck.insert(deck.end(), {kSmallJoker, kBigJoker});
  return deck;
}

Cards SortCardList(Cards cards) {
  std::ranges::sort(cards, std::greater(), [](PokerCard card) { return std::pair(GetCardLogicValue(card), card); });
  return cards;
}

bool RemoveCard(const Cards& removed, Cards& cards) {
  // Works on a copy, so that a missing card leaves the caller's list whole.
  Cards rest = cards;
  for (const PokerCard card : removed) {
    const auto place = std::ranges::find(rest, card);
    if (place == rest.end()) return false;
    rest.erase(place);
  }
  cards = std::move(rest);
  return true;
}

GroupAnalysis::GroupAnalysis(const Cards& cards) {
  for (auto first = cards.begin(); first != cards.end() && valid_;) {
    const auto differs = [value = GetCardLogicValue(*first)](PokerCard card) {
      return GetCardLogicValue(card) != value;
    };
    const auto last = std::find_if(first, cards.end(), differs);
    // The length is checked before it serves as an index into the four slots.
    valid_ = last - first <= 4;
    if (valid_) groups_[last - first - 1].emplace_back(first, last);
    first = last;
  }
}

CardType GetCardType(const Cards& cards) {
  const int count = static_cast<int>(cards.size());
  const GroupAnalysis analysis(cards);
  if (count == 0 || !analysis.valid()) return CT_ERROR;
  if (count == 1) return CT_SINGLE;
  // The jokers differ in value, 17 and 16, so the run counts below would not see them as one play.
  if (cards == Cards{kBigJoker, kSmallJoker}) return CT_MISSILE_CARD;
  if (analysis.groupCount(4) > 0) return typeWithFour(analysis, count);
  if (analysis.groupCount(3) > 0) return typeWithTriples(analysis, count);
  if (count == 2 * analysis.groupCount(2)) {
    if (count == 2) return CT_DOUBLE;
    return count >= 6 && formLine(analysis.groups(2)) ? CT_DOUBLE_LINE : CT_ERROR;
  }
  return count >= 5 && count == analysis.groupCount(1) && formLine(analysis.groups(1)) ? CT_SINGLE_LINE : CT_ERROR;
}

bool CompareCard(const Cards& played, const Cards& next) {
  const CardType playedType = GetCardType(played);
  const CardType nextType = GetCardType(next);
  if (nextType == CT_ERROR) return false;
  if (played.empty() || nextType == CT_MISSILE_CARD) return true;
  if (nextType != playedType) return nextType == CT_BOMB_CARD && playedType != CT_MISSILE_CARD;
  return next.size() == played.size() && keyValueOf(next) > keyValueOf(played);
}

Cards SortOutCardList(const Cards& play) {
  const CardType type = GetCardType(play);
  // The range relies on the four winged types being neighbours in CardType.
  if (type < CT_THREE_TAKE_ONE || type > CT_FOUR_TAKE_TWO) return {};
  const GroupAnalysis analysis(play);
  Cards ordered;
  for (int size = 4; size >= 1; --size) {
    for (const Cards& group : analysis.groups(size)) ordered.insert(ordered.end(), group.begin(), group.end());
  }
  return ordered;
}

}  // namespace parlour::land
