#include "client/app/Common/CurrencyBar.h"

#include "client/packages/mvc/mvc.h"
#include "client/routes/Shop.h"

namespace parlour::CurrencyBar {

void showBalances(Node* bar, const Slots& slots) {
  const auto refreshResource = [bar, slots] {
    const auto amountOf = [bar](const Slot& slot) { return findIn<Label>(findIn(bar, slot.panel), slot.amount); };
    amountOf(slots.gold)->setText(Utils::numWYExression(static_cast<double>(GlobalUserItem->lGold)));
    amountOf(slots.tickets)->setText(strings::fromNumber(GlobalUserItem->dUserBeans));
    amountOf(slots.roomCards)->setText(std::to_string(GlobalUserItem->lRoomCard));
  };
  refreshResource();
  GDispatcher->subscribe(E_USER_RESOURCE_UPDATED, bar, refreshResource);
}

void linkToShop(Node* bar, Sound sound, const Slots& slots) {
  const std::pair<const char*, CurrencyType> panels[] = {{slots.gold.panel, CurrencyType::GOLD},
                                                         {slots.tickets.panel, CurrencyType::MATCHTICKET},
                                                         {slots.roomCards.panel, CurrencyType::ROOMCARD}};
  for (const auto& [name, currency] : panels) {
    const auto openShop = [tab = currency] { openUI(routes::ExchangeShopView, {tab}); };
    Widget* panel = findIn<Widget>(bar, name);
    onTap(panel, sound, openShop);
    onPress(panel->findChild<Widget>("Image_Add"), sound, openShop);
  }
}

}  // namespace parlour::CurrencyBar
