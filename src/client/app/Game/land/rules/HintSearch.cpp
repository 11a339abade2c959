/*
 * Finds candidate plays by cutting a sorted hand into groups of equal value and lines of
 * neighbouring values. SearchOutCard is the way in for a turn: by the type of the table's play it
 * takes searchLead or searchSameType, and to an answer it adds bombs and the rocket. Both build on
 * SearchSameCard and SearchLineCardType, to whose results withWings joins the extra cards. Hands
 * must come in falling order, because the weakest card is read from the back and the jokers from
 * the front.
 */
#include "client/app/Game/land/rules/HintSearch.h"

#include <algorithm>

namespace parlour::land {
namespace {

constexpr int kLowestValue = 3;

int sizeOf(const Cards& cards) { return static_cast<int>(cards.size()); }

template <class List>
void append(List& list, const List& more) {
  list.insert(list.end(), more.begin(), more.end());
}

Cards cardsOfValue(Cards cards, int value) {
  std::erase_if(cards, [value](PokerCard card) { return GetCardLogicValue(card) != value; });
  return cards;
}

// Drops every card that shares a value with `taken`, not just the taken cards. With 555 taken from
// 5555 the fourth 5 goes too, so it cannot become a wing and turn the triple into a four.
Cards withoutValuesOf(Cards cards, const Cards& taken) {
  std::erase_if(cards, [&](PokerCard card) { return !cardsOfValue(taken, GetCardLogicValue(card)).empty(); });
  return cards;
}

// The groups of at least `size` cards in the order in which they are given up: the smaller first, then the weaker.
std::vector<Cards> cheapestGroups(const Cards& cards, int size) {
  const GroupAnalysis analysis(cards);
  std::vector<Cards> groups;
  // Within one size GroupAnalysis lists the strongest group first, hence the reverse iterators.
  for (; size <= 4; ++size) groups.insert(groups.end(), analysis.groups(size).rbegin(), analysis.groups(size).rend());
  return groups;
}

// `main` with one wing from each of the cheapest other groups. With `secondCards`, single wings that are still missing
// come from those groups again; a third card would make a triple and spoil the play.
std::optional<Cards> withWings(Cards main, const Cards& hand, int wings, int wingSize, bool secondCards = false) {
  const int wanted = sizeOf(main) + wings * wingSize;
  const std::vector<Cards> groups = cheapestGroups(withoutValuesOf(hand, main), wingSize);
  for (const Cards& group : groups) {
    if (sizeOf(main) < wanted) main.insert(main.end(), group.begin(), group.begin() + wingSize);
  }
  for (const Cards& group : groups) {
    // With 444 555 and KK the first pass takes one K and this one the other, which makes the 8
    // cards wanted.
    if (secondCards && wingSize == 1 && sizeOf(main) < wanted && group.size() > 1) main.push_back(group[1]);
  }
  return sizeOf(main) == wanted ? std::optional(main) : std::nullopt;
}

// A triple line with the weakest cards that can be its wings, even two of a kind.
std::optional<Cards> withWeakestSingles(Cards line, const Cards& hand) {
  const int wanted = sizeOf(line) / 3 * 4;
  // Walks from the back of the sorted hand, so the weakest cards go first. For 333 444 555 with K
  // 7 7 7 the wings become 7 7 K: a third 7 would count as a fourth triple outside the line.
  for (Cards rest = withoutValuesOf(hand, line); !rest.empty() && sizeOf(line) < wanted; rest.pop_back()) {
    if (cardsOfValue(line, GetCardLogicValue(rest.back())).size() < 2) line.push_back(rest.back());
  }
  return sizeOf(line) == wanted ? std::optional(line) : std::nullopt;
}

// Gives up the lowest triples until the rest of the hand is large enough for the wings. False when no line is left.
bool makeRoomForWings(Cards& line, const Cards& hand, int wingSize) {
  while (sizeOf(hand) - sizeOf(line) < sizeOf(line) / 3 * wingSize) line.erase(line.begin(), line.begin() + 3);
  // Lines are built from low to high, so the triples given up were at the front. With 333 444 555
  // and one more card, 1 < 3 drops the 333; then 4 cards are left for 2 wings, and the freed
  // threes may serve as such.
  return line.size() >= 6;
}

bool holdsRocket(const Cards& hand) { return hand.size() >= 2 && hand[0] == kBigJoker && hand[1] == kSmallJoker; }

CandidateList searchLead(const Cards& hand) {
  CandidateList leads;
  const auto offerFirst = [&](const CandidateList& found) {
    if (!found.empty()) leads.push_back(found.front());
  };
  if (GetCardType(hand) != CT_ERROR) leads.push_back(hand);
  // The whole group of the lowest value. An empty hand has no back card to read.
  const Cards weakest = hand.empty() ? Cards() : cardsOfValue(hand, GetCardLogicValue(hand.back()));
  if (weakest.size() > 1) leads.emplace_back(weakest.rbegin(), weakest.rend());
  for (int size = 1; size <= 3; ++size) {
    // A weakest pair or triple is already in the list and would be found first again for its size.
    // A lone weakest card is not, so size 1 is always searched.
    if (size == 1 || size != sizeOf(weakest)) offerFirst(SearchSameCard(hand, 0, size));
  }
  for (int wingSize = 1; wingSize <= 2; ++wingSize) offerFirst(SearchTakeCardType(hand, 0, 3, wingSize));
  for (int blockSize = 1; blockSize <= 3; ++blockSize) offerFirst(SearchLineCardType(hand, 0, blockSize, 0));
  offerFirst(SearchThreeTwoLine(hand));
  if (weakest.size() != 4) offerFirst(SearchSameCard(hand, 0, 4));
  if (holdsRocket(hand)) leads.push_back({kBigJoker, kSmallJoker});
  return leads;
}

CandidateList searchTriplesWithWings(const Cards& hand, const Cards& table, int wingSize) {
  const PokerCard reference = SortOutCardList(table).front();
  const int triples = sizeOf(table) / (3 + wingSize);
  // A lone triple may be of twos, which the line search would miss because it ends at the ace.
  if (triples == 1) return SearchTakeCardType(hand, reference, 3, wingSize);
  CandidateList found;
  for (const Cards& line : SearchLineCardType(hand, reference, 3, triples)) {
    if (const auto play = withWings(line, hand, triples, wingSize, true)) found.push_back(*play);
  }
  return found;
}

CandidateList searchSameType(const Cards& hand, const Cards& table, CardType type) {
  switch (type) {
    case CT_SINGLE:
    case CT_DOUBLE:
    case CT_THREE: return SearchSameCard(hand, table.front(), sizeOf(table));
    case CT_SINGLE_LINE: return SearchLineCardType(hand, table.front(), 1, sizeOf(table));
    case CT_DOUBLE_LINE: return SearchLineCardType(hand, table.front(), 2, sizeOf(table) / 2);
    case CT_THREE_LINE: return SearchLineCardType(hand, table.front(), 3, sizeOf(table) / 3);
    case CT_THREE_TAKE_ONE: return searchTriplesWithWings(hand, table, 1);
    case CT_THREE_TAKE_TWO: return searchTriplesWithWings(hand, table, 2);
    case CT_FOUR_TAKE_ONE: return SearchTakeCardType(hand, SortOutCardList(table).front(), 4, 1);
    case CT_FOUR_TAKE_TWO: return SearchTakeCardType(hand, SortOutCardList(table).front(), 4, 2);
    // A bomb gets nothing here, since SearchOutCard looks for higher bombs itself.
    default: return {};
  }
}

}  // namespace

CandidateList SearchSameCard(const Cards& hand, PokerCard reference, int size) {
  CandidateList found;
  for (const Cards& group : cheapestGroups(hand, size)) {
    // The test for 0 has to stand apart: the logic value of 0 works out as 13, so a lead would
    // otherwise find nothing below the ace.
    const bool beats = reference == 0 || GetCardLogicValue(group.front()) > GetCardLogicValue(reference);
    if (beats) found.emplace_back(group.begin(), group.begin() + size);
  }
  return found;
}

CandidateList SearchTakeCardType(const Cards& hand, PokerCard reference, int size, int wingSize) {
  CandidateList found;
  for (const Cards& main : SearchSameCard(hand, reference, size)) {
    // A main group without enough wings in the rest of the hand yields no candidate.
    if (const auto play = withWings(main, hand, size == 4 ? 2 : 1, wingSize)) found.push_back(*play);
  }
  return found;
}

CandidateList SearchLineCardType(const Cards& hand, PokerCard reference, int blockSize, int length) {
  constexpr int kShortest[] = {5, 3, 2};
  const int blocks = length > 0 ? length : kShortest[blockSize - 1];
  // The reference is the top card of the line to beat. Against 3 4 5 6 7 the search starts at 7 -
  // 5 + 2 = 4, the bottom of the next higher line.
  const int lowest = reference == 0 ? kLowestValue : std::max(GetCardLogicValue(reference) - blocks + 2, kLowestValue);
  CandidateList found;
  Cards run;
  // Goes one value past the ace, where the block is empty, so that a run ending in the ace is
  // closed and offered as well.
  for (int value = lowest; value <= kAceValue + 1; ++value) {
    const Cards block = value <= kAceValue ? cardsOfValue(hand, value) : Cards();
    if (sizeOf(block) < blockSize) {
      if (length == 0 && sizeOf(run) >= blocks * blockSize) found.push_back(run);
      run.clear();
      continue;
    }
    run.insert(run.end(), block.begin(), block.begin() + blockSize);
    // With a fixed length each step offers the last blocks of the run: 3 to 8 gives 3-7 and then
    // 4-8. With length 0 the same cards give one line, when the run breaks.
    if (length > 0 && sizeOf(run) >= blocks * blockSize) found.emplace_back(run.end() - blocks * blockSize, run.end());
  }
  return found;
}

CandidateList SearchThreeTwoLine(const Cards& hand) {
  CandidateList withPairs, withSingles;
  // The line is a copy because makeRoomForWings shortens it. Singles come before pairs, which need
  // more room: the line can then be cut further, but never has to grow back.
  for (Cards line : SearchLineCardType(hand, 0, 3, 0)) {
    if (!makeRoomForWings(line, hand, 1)) continue;
    if (const auto play = withWeakestSingles(line, hand)) withSingles.push_back(*play);
    if (!makeRoomForWings(line, hand, 2)) continue;
    if (const auto play = withWings(line, hand, sizeOf(line) / 3, 2)) withPairs.push_back(*play);
  }
  append(withPairs, withSingles);
  return withPairs;
}

CandidateList SearchOutCard(const Cards& hand, const Cards& table) {
  const CardType type = GetCardType(table);
  if (type == CT_ERROR) return searchLead(hand);
  if (type == CT_MISSILE_CARD) return {};
  CandidateList found = searchSameType(hand, table, type);
  // Against a bomb the new one must be higher; against other plays the reference 0 lets any bomb
  // in.
  append(found, SearchSameCard(hand, type == CT_BOMB_CARD ? table.front() : 0, 4));
  if (holdsRocket(hand)) found.push_back({kBigJoker, kSmallJoker});
  return found;
}

std::optional<Cards> smartSelection(const Cards& raised) {
  Cards aeroplane, line;
  for (const Cards& candidate : searchLead(raised)) {
    // Candidates come out unsorted, while GetCardType goes by position.
    const CardType type = GetCardType(SortCardList(candidate));
    // More than five cards rules out a single triple with its wing, which has 4 or 5.
    const bool flies = (type == CT_THREE_TAKE_ONE || type == CT_THREE_TAKE_TWO) && candidate.size() > 5;
    if (flies && candidate.size() > aeroplane.size()) aeroplane = candidate;
    if ((type == CT_SINGLE_LINE || type == CT_DOUBLE_LINE) && candidate.size() > line.size()) line = candidate;
  }
  // On a tie the aeroplane wins. If neither was found, both are empty and there is no selection.
  const Cards& choice = line.size() > aeroplane.size() ? line : aeroplane;
  return choice.empty() ? std::nullopt : std::optional(choice);
}

}  // namespace parlour::land
