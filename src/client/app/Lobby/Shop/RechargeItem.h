#pragma once

#include "client/app/Lobby/Data/PlayerData.h"
#include "client/app/Lobby/Shop/ShopCell.h"

namespace parlour {

// One package of room cards, match tickets or gold, which a tap buys.
class RechargeItem : public ShopCell {
 public:
  explicit RechargeItem(int position) : ShopCell("lobby/Shop/RechargeItem.layout", position) {}

  void setData(const RechargeGear& gear);

 private:
  void fill(const RechargeGear& gear);
};

// The app store knows its products by currency and position, and not by gear.
int storeProductTag(CurrencyType currency, int position);
// "加赠6000金豆".
std::string bonusLine(const RechargeGear& gear);
// The packages that were last fetched; none for a currency that is not for sale.
std::vector<RechargeGear> gearsOf(CurrencyType currency);

}  // namespace parlour
