/*
 * Fills a catalogue cell with title, picture and price, and decides at the tap what the price
 * button offers. setData hands the filling to fillInTurn, which runs it later, so the goods travel
 * by copy from there to the tap. offerExchange then compares price and balance and asks about
 * either the exchange or the matches.
 */
#include "client/app/Lobby/Shop/ExchangeItem.h"

#include "client/app/Lobby/LobbyUtils.h"
#include "client/app/Lobby/Shop/ShopRoutes.h"
#include "client/packages/mvc/mvc.h"
#include "client/routes/Common.h"
#include "client/routes/Rooms.h"

namespace parlour {
namespace {

void offerMatches(const ExchangeGoods& goods) {
  const CurrencyType currency = goods.currency_type_id;
  // With a price of 500 and a balance of 320, the text names a shortfall of 180.
  const Json shortfall = goods.currency_num - static_cast<double>(LobbyUtils::getCurrencyNumber(currency));
  const std::string name = LobbyUtils::getCurrencyName(currency);
  const auto box =
      askYesNo(lobbyText("Tips_exchange_insufficient_currency", goods.name, shortfall.text(), name, name), [] {
        closeUI(routes::ExchangeShopView);
        openUI(routes::MatchView);
      });
  if (!box) return;
  box->setYesText(lobbyText("Text_exchange_go"));
  box->setNoText(lobbyText("Text_exchange_later"));
}

void offerExchange(const ExchangeGoods& goods) {
  if (!LobbyUtils::isCurrencySufficient(goods.currency_type_id, goods.currency_num)) return offerMatches(goods);
  askYesNo(lobbyText("Tips_order_convert_confirm"), [id = goods.id] {
    openUI(routes::ExchangeAddressView, {true, id});
  });
}

}  // namespace

void ExchangeItem::setData(const ExchangeGoods& goods) {
  fillInTurn([this, goods] {
    setText("Text_title", goods.name);
    showPicture(goods.img_url);
    showPrice(goods);
    onPress(part<Widget>("Image_exchange"), Sound::OpenWindow, [goods] { offerExchange(goods); });
    popIn();
  });
}

void ExchangeItem::showPicture(const std::string& url) {
  // A picture 300 wide is scaled by 150 / 300 = 0.5, one 100 wide by 150 / 150 = 1, so small ones
  // are not enlarged. The width is read in the callback, once the picture has loaded.
  static constexpr float kWidest = 150;
  auto* picture = part<Sprite>("Image_icon");
  LobbyUtils::loadIcon(picture, url, {},
                       [picture] { picture->setScale(kWidest / std::max(picture->width(), kWidest)); });
}

// Icon and number are centred on the button together.
void ExchangeItem::showPrice(const ExchangeGoods& goods) {
  Node* button = part("Image_exchange");
  auto* icon = button->child<Sprite>("Image_icon");
  auto* number = button->child<Label>("Text_number");
  icon->setImage(LobbyUtils::getCurrencyIconPath(goods.currency_type_id), Sizing::Natural);
  number->setText(Json(goods.currency_num).text());
  // Both widths depend on the image and text set above. With a button of 200, a number of 60 and
  // an icon of 40, the icon's x is 70 and the number's 70 + 20 = 90.
  icon->setX((button->width() - number->width()) / 2);
  number->setX(icon->x() + icon->width() / 2);
}

}  // namespace parlour
