/*
 * Checks how plays of the landlord card game are classified, compared and suggested. Fixed tables
 * spell the cards by rank, with cardsOf and ranksOf turning text into cards and back, so that a
 * failure reads like a hand. The last test has no table: it deals from a seeded shuffle, asks
 * SearchOutCard for hints and holds them against CompareCard, with a brute-force search of the
 * hand when no hint comes back.
 */
#include <gmock/gmock.h>

#include "client/app/Game/land/rules/HintSearch.h"
#include "engine/Random.h"
#include "support/Poker.h"

namespace parlour::test {
namespace {

using namespace land;

std::string hintsOf(std::string_view hand, std::string_view table) {
  std::string hints;
  for (const Cards& hint : SearchOutCard(cardsOf(hand), cardsOf(table)))
    hints += (hints.empty() ? "" : " ") + ranksOf(hint);
  return hints;
}

// Every way to take `size` cards by rank from a sorted hand, until one is accepted.
bool anySubset(const Cards& hand, std::size_t from, Cards& taken, std::size_t size,
               const std::function<bool()>& accept) {
  if (taken.size() == size) return accept();
  for (std::size_t index = from; index < hand.size(); ++index) {
    // Of equal ranks on one level only the first is tried. From 5 5 6 with size 2 this gives 55
    // and 56; the second 5 is skipped as a start but may still follow the first, since the inner
    // call begins at its own from. Equal ranks must therefore lie side by side.
    if (index > from && GetCardLogicValue(hand[index]) == GetCardLogicValue(hand[index - 1])) continue;
    taken.push_back(hand[index]);
    if (anySubset(hand, index + 1, taken, size, accept)) return true;
    taken.pop_back();
  }
  return false;
}

TEST(LandlordRules, PlaysAreClassified) {
  // Carried cards are counted by kind: 333 444 55 carries two single cards and 333 444 55 66 two
  // pairs, while 5 66 fits neither. A 2 joins no run, which rules out JQKA2 and 222 AAA.
  const std::pair<const char*, CardType> cases[] = {{"wW", CT_MISSILE_CARD},
                                                    {"W3", CT_ERROR},
                                                    {"7777", CT_BOMB_CARD},
                                                    {"7777 55", CT_FOUR_TAKE_ONE},
                                                    {"7777 wW", CT_FOUR_TAKE_ONE},
                                                    {"7777 55 99", CT_FOUR_TAKE_TWO},
                                                    {"7777 9999", CT_ERROR},
                                                    {"7777 999 3", CT_ERROR},
                                                    {"222", CT_THREE},
                                                    {"2225", CT_THREE_TAKE_ONE},
                                                    {"222 AAA", CT_ERROR},
                                                    {"AAA KKK", CT_THREE_LINE},
                                                    {"333 444 55", CT_THREE_TAKE_ONE},
                                                    {"333 444 55 66", CT_THREE_TAKE_TWO},
                                                    {"333 444 5 66", CT_ERROR},
                                                    {"333 555 4 6", CT_ERROR},
                                                    {"333 444 555 777", CT_ERROR},
                                                    {"TJQKA", CT_SINGLE_LINE},
                                                    {"JQKA2", CT_ERROR},
                                                    {"3456", CT_ERROR},
                                                    {"33 44 55", CT_DOUBLE_LINE},
                                                    {"33 44", CT_ERROR},
                                                    {"33 44 55 7", CT_ERROR},
                                                    {"", CT_ERROR}};
  for (const auto& [ranks, type] : cases) EXPECT_EQ(GetCardType(cardsOf(ranks)), type) << ranks;
  EXPECT_EQ(SortCardList({0x03, 0x4E, 0x21, 0x12, 0x31, 0x4F}), (Cards{0x4F, 0x4E, 0x12, 0x31, 0x21, 0x03}));
}

TEST(LandlordRules, OnlyTheMainGroupOfAPlayCounts) {
  // 4443 follows 333K on its triple alone, and 333K does not follow 3335, whatever the kicker. The
  // shorter 56789 cannot follow 345678, but a bomb may go on a line of twelve.
  const std::tuple<const char*, const char*, bool> cases[] = {
      {"", "345", false},      {"3456789TJQKA", "3333", true}, {"3333", "4444", true},     {"4444", "3333", false},
      {"wW", "2222", false},   {"2222", "wW", true},           {"345678", "56789", false}, {"333K", "4443", true},
      {"3335", "333K", false}, {"3333", "222", false},         {"3333AK", "444456", true}};
  for (const auto& [played, next, follows] : cases) {
    EXPECT_EQ(CompareCard(cardsOf(played), cardsOf(next)), follows) << next << " after " << played;
  }
}

TEST(LandlordRules, HintsComeInTheOrderThatAPlayerWouldTryThem) {
  // After a 9, K TT 2222 wW offers the K and the jokers first, then a T and a 2 broken out of
  // their groups, then the bomb and last the missile.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"33", "", "33 33 3"},
      {"JJ976543", "", "3 JJ 34567"},
      {"K TT 2222 wW", "9", "K w W T 2 2222 wW"},
      {"3333 7777 wW", "5555", "7777 wW"},
      {"6789TJQKA", "56789", "6789T 789TJ 89TJQ 9TJQK TJQKA"},
      {"444 555 6", "333K", "4446 5556"},
      {"555 666 777 9 J", "333 444 7 8", "5556669J 6667779J"},
      {"555 666 99", "333 444 7 8", "55566699"},
      {"5555 666 9 J", "333 444 7 8", "5556669J 5555"},
  };
  for (const auto& [hand, table, hints] : cases) EXPECT_EQ(hintsOf(hand, table), hints) << hand << " after " << table;
}

TEST(LandlordRules, ASweepIsNarrowedToItsAeroplaneOrLine) {
  for (const auto& [swept, chosen] :
       {std::pair{"333444569", "33344456"}, {"333444555", "33444555"}, {"3455677", "34567"}, {"333455", ""}}) {
    EXPECT_EQ(ranksOf(smartSelection(cardsOf(swept)).value_or(Cards())), chosen);
  }
}

TEST(LandlordRules, EveryHintIsLegalAndNoneIsMissing) {
  Random random(8);
  int answered = 0, unanswered = 0;
  for (int round = 0; round < 300; ++round) {
    // Hands from few ranks are full of triples and lines.
    Cards deck = fullDeck();
    std::erase_if(deck, [&](PokerCard card) { return round % 3 > 0 && GetCardLogicValue(card) > 9 + round % 3; });
    random.shuffle(deck);
    const Cards hand = SortCardList({deck.begin(), deck.begin() + random.between(6, 14)});
    // The hand takes at most 14 cards from the front and the table the last 18, so they share none
    // while 32 cards are left. The opening hints for those 18 become the plays to beat.
    CandidateList tables = SearchOutCard(SortCardList({deck.end() - 18, deck.end()}), {});
    tables.emplace_back();
    for (const Cards& unsorted : tables) {
      const Cards table = SortCardList(unsorted);
      const CandidateList hints = SearchOutCard(hand, table);
      for (const Cards& hint : hints) {
        Cards rest = hand;
        ASSERT_TRUE(RemoveCard(hint, rest) && CompareCard(table, SortCardList(hint)))
            << ranksOf(hint) << " of " << ranksOf(hand) << " after " << ranksOf(table);
      }
      ++(hints.empty() ? unanswered : answered);
      // An answer has as many cards as the play on the table, or is a missile of 2 or a bomb of 4.
      // The search runs only when there is no hint, which keeps its cost down.
      for (const std::size_t size : {table.size(), std::size_t{2}, std::size_t{4}}) {
        Cards taken;
        ASSERT_FALSE(hints.empty() && anySubset(hand, 0, taken, size, [&] { return CompareCard(table, taken); }))
            << ranksOf(taken) << " of " << ranksOf(hand) << " beats " << ranksOf(table);
      }
    }
  }
  // Both outcomes must be frequent, or half of the checks above would have passed without doing
  // any work.
  EXPECT_GT(std::min(answered, unanswered), 500);
}

}  // namespace
}  // namespace parlour::test
