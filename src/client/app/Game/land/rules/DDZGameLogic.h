#pragma once

// The cards of Dou Di Zhu and the plays that they form. Unless said otherwise, a list of cards is sorted: falling logic
// value, and within one value falling byte.

#include <array>
#include <vector>

namespace parlour::land {

// Suit * 16 + face, where the ace is face 1. 0 is no card, or one that is not shown.
using PokerCard = int;
using Cards = std::vector<PokerCard>;

inline constexpr int GAME_PLAYER = 3;
inline constexpr int CARD_COUNT_NORMAL = 17;
inline constexpr int CARD_COUNT_MAX = 20;
inline constexpr int CARD_FULL_COUNT = 54;
inline constexpr int kFaceCount = 15;
inline constexpr PokerCard kSmallJoker = 0x4E;
inline constexpr PokerCard kBigJoker = 0x4F;
// The highest logic value that a line may hold.
inline constexpr int kAceValue = 14;

enum PlayRule { kNoShuffle = 1, kDoublingRule = 2, kCardCounter = 4, kOpenCards = 8 };
enum CallAction { kNoCall, kCall, kNoGrab, kGrab };
inline constexpr int kNoBid = 255;

enum CardType {
  CT_ERROR,
  CT_SINGLE,
  CT_DOUBLE,
  CT_THREE,
  CT_SINGLE_LINE,
  CT_DOUBLE_LINE,
  CT_THREE_LINE,
  CT_THREE_TAKE_ONE,
  CT_THREE_TAKE_TWO,
  CT_FOUR_TAKE_ONE,
  CT_FOUR_TAKE_TWO,
  CT_BOMB_CARD,
  CT_MISSILE_CARD,
};

constexpr PokerCard MakeCardData(int face, int suit) { return suit * 16 + face; }
constexpr int GetCardValue(PokerCard card) { return card & 0x0F; }
constexpr int GetCardColor(PokerCard card) { return card & 0xF0; }
constexpr bool isJoker(PokerCard card) { return card == kSmallJoker || card == kBigJoker; }
constexpr bool isCard(int byte) {
  return isJoker(byte) || (byte > 0 && byte < 0x40 && GetCardValue(byte) >= 1 && GetCardValue(byte) <= 13);
}

// 3 to 13, then 14 for the ace, 15 for the two, 16 and 17 for the jokers.
constexpr int GetCardLogicValue(PokerCard card) {
  const int face = GetCardValue(card);
  return isJoker(card) ? face + 2 : face <= 2 ? face + 13 : face;
}
// The same order from 1, by which the voices are numbered.
constexpr int GetDDZCardValue(PokerCard card) { return GetCardLogicValue(card) - 2; }

// Suit by suit, then the jokers.
Cards fullDeck();
// Takes cards in any order.
Cards SortCardList(Cards cards);
// Takes out each of `removed` once. When one is not there, the list stays as it is and the result is false.
bool RemoveCard(const Cards& removed, Cards& cards);

// The runs of equal logic value, by their length from 1 to 4, the strongest first.
class GroupAnalysis {
 public:
  explicit GroupAnalysis(const Cards& cards);

  // False when a run is longer than four, which one deck cannot make.
  bool valid() const { return valid_; }
  const std::vector<Cards>& groups(int size) const { return groups_[size - 1]; }
  int groupCount(int size) const { return static_cast<int>(groups(size).size()); }

 private:
  std::array<std::vector<Cards>, 4> groups_;
  bool valid_ = true;
};

CardType GetCardType(const Cards& cards);
// Whether `next` may follow `played`, which is empty for a lead.
bool CompareCard(const Cards& played, const Cards& next);
// A play with wings, its main groups first, then its pairs and its singles. Empty for any other play.
Cards SortOutCardList(const Cards& play);

}  // namespace parlour::land
