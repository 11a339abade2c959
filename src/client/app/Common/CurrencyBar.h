#pragma once

// The three balances across the top of a screen, as "lobby/_CurrencyBar.layout" lays them out: "Panel_Gold",
// "Panel_Ticket" and "Panel_Roomcard", each with its amount and an "Image_Add".

#include "client/app/help/AudioUtils.h"
#include "engine/Node.h"

namespace parlour::CurrencyBar {

// Shows the balances in the panels below `bar`, now and whenever they change.
void showBalances(Node* bar);
// Lets each panel open the exchange shop on its currency.
void linkToShop(Node* bar, Sound sound = Sound::OpenWindow);

}  // namespace parlour::CurrencyBar
