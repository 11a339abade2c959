/*
 * Fills a row of up to three packages, whose row number is kept as the node's tag. That tag sets
 * both the delay before the row appears and the icon that is chosen. setData hides the places and
 * schedules fill for those that have a gear; fill also ties each buy button to its product tag.
 */
#include "client/app/Lobby/Shop/OlderRechargeItem.h"

#include "client/app/Lobby/LobbyUtils.h"
#include "client/app/Lobby/Shop/RechargeItem.h"
#include "client/net/Payment.h"
#include "client/packages/mvc/mvc.h"

namespace parlour::older {
namespace {

constexpr int kPlaces = 3;
constexpr double kStepSeconds = 0.1;

// Places count from 0. Room cards at place 2 give 1003, while match tickets have no third product
// and give 1.
int productTagOf(CurrencyType currency, int place) {
  constexpr int kNoProduct = 1;
  switch (currency) {
    case CurrencyType::ROOMCARD: return valueAt(std::array{1001, 1002, 1003}, place, kNoProduct);
    case CurrencyType::MATCHTICKET: return valueAt(std::array{10004, 10005}, place, kNoProduct);
    case CurrencyType::GOLD: return valueAt(std::array{10001, 10002, 10003}, place, kNoProduct);
    default: return kNoProduct;
  }
}

}  // namespace

RechargeItem::RechargeItem(int row) {
  setTag(row);
  addChild(loadLayout("lobby/Recharge/RechargeItem.layout"));
}

// The layout counts from 1, so place 0 is "item1".
Widget* RechargeItem::itemAt(int place) const { return findIn<Widget>(this, fmt::format("item{}", place + 1)); }

void RechargeItem::setData(const std::vector<RechargeGear>& gears) {
  // Drops a filling still waiting from an earlier call, which would otherwise bring back old
  // gears.
  stopAllActions();
  for (int place = 0; place < kPlaces; ++place) itemAt(place)->setVisible(false);
  // Row 2 waits 0.2 seconds. Places beyond the gears stay hidden.
  after(tag() * kStepSeconds, [this, gears] {
    for (int place = 0; place < countWithin(gears, kPlaces); ++place) fill(place, gears[place]);
  });
}

void RechargeItem::fill(int place, const RechargeGear& gear) {
  Widget* item = itemAt(place);
  item->setVisible(true);
  const std::string amount = Utils::numWYExression(static_cast<double>(gear.par_value));
  item->child<Label>("Text_number")->setText(lobbyText("Text_Recharge_Value", amount));
  item->child<Label>("Text_Fare")->setText(bonusLine(gear));
  for (const char* name : {"Icon_Fare", "Text_Fare"}) item->child(name)->setVisible(gear.par_value_add > 0);
  item->child<Sprite>("Image_icon")->setImage(LobbyUtils::getCurrencyIconPath(gear.recharge_type_id, tag()));

  auto* buy = item->child<Button>("Button_buy");
  buy->setTitle(lobbyText("Text_PriceTag", Utils::formatNum(gear.money)));
  buy->setTag(productTagOf(gear.recharge_type_id, place));
  onTap(buy, Sound::Click, [gear, productTag = buy->tag()] { buyItem(gear.id, productTag, gear.money); });
}

}  // namespace parlour::older
