#include "client/app/Common/CurrencyBar.h"

#include "client/packages/mvc/mvc.h"
#include "client/routes/Shop.h"

namespace parlour::CurrencyBar {

void showBalances(Node* bar) {
  const auto refreshResource = [bar] {
    findIn<Label>(bar, "Text_Gold")->setText(Utils::numWYExression(static_cast<double>(GlobalUserItem->lGold)));
    findIn<Label>(bar, "Text_Ticket")->setText(fmt::format("{}", GlobalUserItem->dUserBeans));
    findIn<Label>(bar, "Text_Roomcard")->setText(std::to_string(GlobalUserItem->lRoomCard));
  };
  refreshResource();
  GDispatcher->subscribe(E_USER_RESOURCE_UPDATED, bar, refreshResource);
}

void linkToShop(Node* bar, Sound sound) {
  constexpr std::pair<const char*, CurrencyType> kPanels[] = {{"Panel_Gold", CurrencyType::GOLD},
                                                              {"Panel_Ticket", CurrencyType::MATCHTICKET},
                                                              {"Panel_Roomcard", CurrencyType::ROOMCARD}};
  for (const auto& [name, currency] : kPanels) {
    const auto openShop = [tab = currency] { openUI(routes::ExchangeShopView, {tab}); };
    Widget* panel = findIn<Widget>(bar, name);
    onTap(panel, sound, openShop);
    onPress(panel->findChild<Widget>("Image_Add"), sound, openShop);
  }
}

}  // namespace parlour::CurrencyBar
