/*
 * Prices the season permits from the settings and leads the player from a prompt to the purchase.
 * The public checks call holdsOrOffer with the screen's own Seller; a missing permit goes on to
 * offer, which reads the price and asks. A yes reaches purchase, which starts a payment in yuan,
 * asks the season data for the upgrade, or sends a player short of currency to offerRecharge.
 */
#include "client/app/Lobby/Warfare/Permit.h"

#include "client/app/Lobby/LobbyService.h"
#include "client/app/Lobby/LobbyUtils.h"
#include "client/app/Lobby/Warfare/Ladder.h"
#include "client/app/Lobby/Warfare/SeasonRoutes.h"
#include "client/packages/mvc/mvc.h"

namespace parlour {
namespace {

// A screen that sells permits, and what it says each track's rewards are worth in yuan.
struct Seller {
  Route<> screen;
  int commonWorth, advanceWorth;
};

constexpr Seller kSeasonScreen{routes::WarfareLayerV3, 68, 206};
constexpr Seller kOlderScreen{routes::WarfareLayer, 90, 270};

// After a moment, in which the first prompt closes.
void offerRecharge(const Seller& seller, CurrencyType currency) {
  constexpr double kPauseSeconds = 0.1;
  const Handle<View> screen = getView(seller.screen);
  // The delay runs on the selling screen, so once that screen is gone no second prompt is made.
  if (!screen) return;
  screen->after(kPauseSeconds, [currency] {
    askYesNo(fmt::format("您当前{}不足，是否前往充值？", LobbyUtils::getCurrencyName(currency)),
             [currency] { openUI(routes::ExchangeShopView, {currency}); });
  });
}

void purchase(const Seller& seller, Authority permit, const PermitPrice& price) {
  // A price without a currency is paid in yuan, and its settings row doubles as the product to pay
  // for. Below this line the amount is read unchecked, because offer has already turned away a
  // price without one.
  if (!price.currency) return GLobbyService->reqPrepay(price.row);
  if (!LobbyUtils::isCurrencySufficient(*price.currency, Json(*price.amount).number()))
    return offerRecharge(seller, *price.currency);
  ladder::season().reqUpdateAuthority(permit);
}

void offer(const Seller& seller, Authority permit) {
  if (permit != Authority::Common && permit != Authority::Advance) return;
  const PermitPrice price = priceOf(permit);
  if (!price.amount) return logWarning("The season's settings have no row {}", price.row);

  const bool common = permit == Authority::Common;
  const char* track = common ? "精英" : "进阶";
  const std::string unit = price.currency ? LobbyUtils::getCurrencyName(*price.currency) : "元";
  // The answer comes after this function has returned, so the handler keeps its own copies of
  // seller, permit and price.
  askYesNo(fmt::format("尚未开启{}战令，是否花费{}{}开启？\n（{}战令总值价值￥{}）", track, *price.amount, unit, track,
                       common ? seller.commonWorth : seller.advanceWorth),
           [seller, permit, price] { purchase(seller, permit, price); });
}

bool holdsOrOffer(const Seller& seller, Authority permit) {
  // Taken before the prompt, so the result is false even if the player goes on to buy. The caller
  // has to check again after the purchase.
  const bool held = ladder::holds(ladder::standing(), permit);
  if (!held) offer(seller, permit);
  return held;
}

}  // namespace

std::string PermitPrice::label() const {
  if (!currency) return amount.value_or("") + "元";
  return Utils::numWYExression(Json(amount.value_or("")).number(), {.decimals = Utils::Decimals::Never});
}

PermitPrice priceOf(Authority permit) {
  const WarfareData& season = ladder::season();
  const std::string name = permit == Authority::Common ? "CommonPermit" : "AdvancePermit";
  PermitPrice price{.row = "Recharge" + name};
  // With CommonPermitSwitch at "1" the amount comes from CommonPermitPrice and the currency from
  // CommonPermitType. With another value or none it comes from RechargeCommonPermit, in yuan.
  if (season.getConfigValue(name + "Switch") == "1") {
    price = {CurrencyType{Json(season.getConfigValue(name + "Type").value_or("")).int32()}, name + "Price"};
  }
  price.amount = season.getConfigValue(price.row);
  return price;
}

bool WarfareUtils::checkAuthority(Authority permit) { return holdsOrOffer(kSeasonScreen, permit); }

void WarfareUtils::buyAuthority(Authority permit) { offer(kSeasonScreen, permit); }

bool WarfareItem::checkAuthority(Authority permit) { return holdsOrOffer(kOlderScreen, permit); }

}  // namespace parlour
