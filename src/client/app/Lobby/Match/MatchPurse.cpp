/*
 * Ties the balances of the view's top bar to the shop and writes their amounts. setUp attaches the
 * taps, applies the G_IOSAudit arrangement, scales and pins the bar, and subscribes
 * refreshResource to resource changes. It writes no amount itself, so the labels keep the layout's
 * text until the first event or a direct call of refreshResource.
 */
#include "client/app/Lobby/Match/MatchPurse.h"

#include "client/packages/mvc/mvc.h"
#include "client/routes/Shop.h"

namespace parlour::MatchPurse {
namespace {

// The text completes widget names: "Gold" stands for "Image_GoldBg" and "Image_addGold". The value
// is the tab the shop opens on.
constexpr std::pair<const char*, CurrencyType> kCurrencies[] = {
    {"ZoDou", CurrencyType::ZOBEAN}, {"Gold", CurrencyType::GOLD}, {"Ticket", CurrencyType::MATCHTICKET}};

// The store's reviewers see no fortune cards, and the other two currencies move up.
void arrangeForReview(const View& view) {
  constexpr float kRowY = 32.5;
  constexpr std::pair<const char*, float> kPlaces[] = {
      {"Image_Gold", 900},    {"Image_GoldBg", 990},    {"Text_Gold", 990},    {"Image_addGold", 1066},
      {"Image_Ticket", 1140}, {"Image_TicketBg", 1222}, {"Text_Ticket", 1222}, {"Image_addTicket", 1298}};
  for (const char* name : {"Image_ZoDouBg", "Image_ZoDou", "Image_addZoDou", "Text_ZoDou"}) {
    view.find(name)->setVisible(false);
  }
  for (const auto& [name, x] : kPlaces) view.find(name)->setPosition({x, kRowY});
}

}  // namespace

void setUp(View& view) {
  for (const auto& [name, currency] : kCurrencies) {
    const auto openShop = [tab = currency] { openUI(routes::ExchangeShopView, {tab}); };
    onTap(view.find<Widget>(fmt::format("Image_{}Bg", name)), Sound::OpenWindow, openShop);
    onPress(view.find<Widget>(fmt::format("Image_add{}", name)), Sound::OpenWindow, openShop);
  }
  if (GConfig->G_IOSAudit) arrangeForReview(view);
  view.scalefanchildren(view.find("Panel_Top"));
  view.pinToEdge(view.find("Panel_money"));
  // The handler holds the view by reference, so it must not run once the view is gone.
  GDispatcher->subscribe(E_USER_RESOURCE_UPDATED, &view, [&view] { refreshResource(view); });
}

void refreshResource(const View& view) {
  view.find<Label>("Text_ZoDou")->setText(std::to_string(GlobalUserItem->lUserIngot));
  view.find<Label>("Text_Gold")->setText(Utils::numWYExression(static_cast<double>(GlobalUserItem->lGold)));
  view.find<Label>("Text_Ticket")->setText(strings::fromNumber(GlobalUserItem->dUserBeans));
}

}  // namespace parlour::MatchPurse
