#pragma once

// What every table offers a player who has run out of gold.

#include "client/net/Link.h"

namespace parlour {

namespace pb {
class SUBGRBASEENSUREPARAMETER_11_262;
}

inline constexpr Command kAskForRelief{11, 260};

// Opens the relief popup, whose OK takes the relief.
void offerRelief(const pb::SUBGRBASEENSUREPARAMETER_11_262& relief);

inline constexpr const char* kOutOfGoldText = "金豆不足！\n请前往充值。";
void openGoldRecharge();
// For a hand that waits for the player. The commands differ from game to game.
void askToRechargeOrConcede(Command recharge, Command concede);

}  // namespace parlour
