#pragma once

#include <cstdint>
#include <string>

#include "client/app/Lobby/Shop/ShopCell.h"
#include "client/global.h"

namespace parlour {

// A good of the catalogue.
struct ExchangeGoods {
  std::int64_t id = 0;
  std::string name, img_url;
  double sort = 0;  // higher first
  CurrencyType currency_type_id{};
  double currency_num = 0;  // the price
};

// Shows a good and its price. The price button leads to the address form, or to the matches when the player is short.
class ExchangeItem : public ShopCell {
 public:
  explicit ExchangeItem(int position) : ShopCell("lobby/Shop/ExchangeItem.layout", position) {}

  void setData(const ExchangeGoods& goods);

 private:
  void showPicture(const std::string& url);
  void showPrice(const ExchangeGoods& goods);
};

}  // namespace parlour
