#pragma once

#include "standin/games/landlord/Landlord.h"

// How an automatic seat plays: legally, and with a little sense.
namespace parlour::standin::landlord_bot {

// 0 to 3, by the hand's high cards and bombs.
int strengthOf(const land::Cards& cards);
// Sorted; empty for a pass.
land::Cards choosePlay(const LandlordHand& hand, int chair);

}  // namespace parlour::standin::landlord_bot
