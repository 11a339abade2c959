/*
 * Fills the cell of one package and supplies what goes with it: store tag, bonus line and the
 * gears of a currency. setData delays fill until the cell's turn. fill derives the product tag
 * from currency and index and passes it, with the gear's id and price, to the purchase that onBuy
 * starts.
 */
#include "client/app/Lobby/Shop/RechargeItem.h"

#include "client/app/DataCenter.h"
#include "client/app/Lobby/LobbyUtils.h"
#include "client/net/Payment.h"
#include "client/packages/mvc/mvc.h"

namespace parlour {
namespace {

// The title's font draws these letters as the currency's name. Gold is written in plain text instead.
std::string_view letterOf(CurrencyType currency) {
  return currency == CurrencyType::ROOMCARD ? "f" : currency == CurrencyType::MATCHTICKET ? "c" : "";
}

}  // namespace

void RechargeItem::setData(const RechargeGear& gear) {
  fillInTurn([this, gear] { fill(gear); });
}

void RechargeItem::fill(const RechargeGear& gear) {
  const CurrencyType currency = gear.recharge_type_id;
  const std::string_view letter = letterOf(currency);
  // One of the two titles is always blank. Ten room cards read "10f" in the first; gold has no
  // letter and uses the second. Both are written so that no earlier text remains.
  setText("Label_title", letter.empty() ? "" : fmt::format("{}{}", gear.par_value, letter));
  setText("Text_title", letter.empty() ? Utils::numWYExression(static_cast<double>(gear.par_value)) : "");
  setText("Text_Gift", bonusLine(gear));
  part("Text_Gift")->setVisible(gear.par_value_add > 0);
  part<Sprite>("Image_icon")->setImage(LobbyUtils::getCurrencyIconPath(currency, index() + 1), Sizing::Natural);

  const int productTag = storeProductTag(currency, index());
  part("Image_exchange")->setTag(productTag);
  part("Image_exchange/Image_icon")->setVisible(false);
  setText("Image_exchange/Label_number", "y" + Json(gear.money).text());
  onBuy([gear, productTag] { buyItem(gear.id, productTag, gear.money); });
  popIn();
}

// Each currency has its own base number: room cards at position 3 give 20003, gold at position 3
// gives 20011.
int storeProductTag(CurrencyType currency, int position) {
  constexpr int kProductsPerCurrency = 8, kNoProduct = 1;
  if (position > kProductsPerCurrency) return kNoProduct;
  switch (currency) {
    case CurrencyType::ROOMCARD: return 20000 + position;
    case CurrencyType::GOLD: return 20008 + position;
    case CurrencyType::MATCHTICKET: return 20016 + position;
    default: return kNoProduct;
  }
}

std::string bonusLine(const RechargeGear& gear) {
  const std::string bonus = Utils::numWYExression(static_cast<double>(gear.par_value_add));
  return lobbyText("Text_Recharge_Add_Text", lobbyText("Text_Recharge_Value", bonus), gear.recharge_type_name);
}

std::vector<RechargeGear> gearsOf(CurrencyType currency) {
  const auto& gears = GDataCenter->getPlayerData().rechargeMap;
  // The check comes first because at() throws for a missing key. The caller gets a copy, which
  // later changes to the map do not touch.
  return gears.contains(currency) ? gears.at(currency) : std::vector<RechargeGear>();
}

}  // namespace parlour
