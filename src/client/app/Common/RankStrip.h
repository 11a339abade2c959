#pragma once

// The heads of the ten richest mahjong players down the side of a screen, as "lobby/_RankStrip.layout" lays it out.

#include <optional>
#include <string>

#include "client/global.h"
#include "engine/Node.h"

namespace parlour::RankStrip {

// Asks for the ranking and fills the strip. A head opens the leaderboard, and so does the arrow, with `arrowKind`.
void initRankList(Node* strip, std::optional<GameKindID> arrowKind = {});

// The frame round the head of a rank; those after the third share a plain one.
std::string badgeOf(int rank);

}  // namespace parlour::RankStrip
