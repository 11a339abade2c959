#pragma once

// The balances at the top of the match hall and of a match's details: "Panel_money" of "_MatchTop.layout".

#include "client/packages/mvc/View.h"

namespace parlour::MatchPurse {

// Links each currency to the shop, and keeps the amounts up to date from the next change on.
void setUp(View& view);
void refreshResource(const View& view);

}  // namespace parlour::MatchPurse
