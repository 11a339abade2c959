#pragma once

// The three balances across the top of a screen, as "lobby/_CurrencyBar.layout" lays them out: "Panel_Gold",
// "Panel_Ticket" and "Panel_Roomcard", each with its amount and an "Image_Add".

#include "client/app/help/AudioUtils.h"
#include "engine/Node.h"

namespace parlour::CurrencyBar {

// The names of a panel and of the amount on it, for a screen whose layout has its own.
struct Slot {
  const char* panel;
  const char* amount;
};

struct Slots {
  Slot gold{"Panel_Gold", "Text_Gold"};
  Slot tickets{"Panel_Ticket", "Text_Ticket"};
  Slot roomCards{"Panel_Roomcard", "Text_Roomcard"};
};

// Shows the balances in the panels below `bar`, now and whenever they change.
void showBalances(Node* bar, const Slots& slots = {});
// Lets each panel open the exchange shop on its currency.
void linkToShop(Node* bar, Sound sound = Sound::OpenWindow, const Slots& slots = {});

}  // namespace parlour::CurrencyBar
