#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "client/app/Game/land/rules/DDZGameLogic.h"

namespace parlour::test {

inline constexpr std::string_view kRankLetters = "3456789TJQKA2wW";

// Draws cards by their ranks, such as "33TJw", out of `deck`, and sorts them. Blanks are ignored.
inline land::Cards drawCards(std::string_view ranks, land::Cards& deck) {
  land::Cards cards;
  for (const char rank : ranks) {
    const auto card = std::ranges::find(deck, kRankLetters.find(rank) + 3, land::GetCardLogicValue);
    if (card == deck.end()) continue;
    cards.push_back(*card);
    deck.erase(card);
  }
  return land::SortCardList(cards);
}

inline land::Cards cardsOf(std::string_view ranks) {
  land::Cards deck = land::fullDeck();
  return drawCards(ranks, deck);
}

// From the weakest card up.
inline std::string ranksOf(const land::Cards& cards) {
  std::string ranks;
  for (const land::PokerCard card : land::SortCardList(cards))
    ranks.insert(0, 1, kRankLetters[land::GetCardLogicValue(card) - 3]);
  return ranks;
}

}  // namespace parlour::test
