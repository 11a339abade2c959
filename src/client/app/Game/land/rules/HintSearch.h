#pragma once

// Finds the plays that a hand can make. Hands and plays go in sorted; a candidate's cards come out in any order.

#include <optional>

#include "client/app/Game/land/rules/DDZGameLogic.h"

namespace parlour::land {

using CandidateList = std::vector<Cards>;

// Every kind of play that beats `table`, weakest first, then the bombs and the rocket. For a lead, when `table` is no
// play, one typical play of each kind.
CandidateList SearchOutCard(const Cards& hand, const Cards& table);

// In these, `reference` is the card to beat, or 0.

// Groups of exactly `size` first; only then are larger ones split.
CandidateList SearchSameCard(const Cards& hand, PokerCard reference, int size);
// Three of a kind with one wing, or four with two, of `wingSize` cards each.
CandidateList SearchTakeCardType(const Cards& hand, PokerCard reference, int size, int wingSize);
// Lines of `length` blocks, or with length 0 the longest lines there are.
CandidateList SearchLineCardType(const Cards& hand, PokerCard reference, int blockSize, int length);
// Triple lines with wings, for a lead: first those with pairs, then those with singles.
CandidateList SearchThreeTwoLine(const Cards& hand);

// The aeroplane or line that a player probably meant when he swept over these cards.
std::optional<Cards> smartSelection(const Cards& raised);

}  // namespace parlour::land
