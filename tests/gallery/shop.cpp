#include "standin/areas/Shop.h"

#include "client/app/Lobby/Shop/OlderRechargeItem.h"
#include "client/app/Lobby/Shop/RechargeItem.h"
#include "client/app/Lobby/Shop/ShopRoutes.h"
#include "client/app/Lobby/Warfare/SeasonRoutes.h"
#include "client/model/GlobalUserItem.h"
#include "gallery/Scene.h"
#include "standin/areas/Season.h"

namespace parlour::test {

GALLERY(ExchangeShop) {
  player.logIn();
  player.tap("Button_Exchange");
  shot(routes::ExchangeShopView);
  // Only the first entry names its type; the others are bare braces that take it from there, so
  // the first must stay a full pair.
  for (const auto& [tab, state] : {std::pair{"Panel_SSSM", "gadgets"},
                                   {"Panel_HF", "credit"},
                                   {"Panel_Left/Panel_CanSaiQuan", "tickets"},
                                   {"Panel_Left/Panel_Recharge", "gold"}}) {
    player.tap(tab);
    shot(routes::ExchangeShopView, state);
  }
  player.tap("Panel_DuiHuanInfo");
  shot(routes::ExchangeDescView);
  player.tap("Button_back");
  player.tap("Panel_DuiHuanAddress");
  player.tap("Button_edit");
  player.wait(1);
  player.drag("pos_1", {0, 112}, 1);
  shot(routes::AddressChooseView);
  player.tap("Button_ok");
  player.type("TextField_receiver", "林小满");
  shot(routes::ExchangeAddressView);
}

GALLERY(ExchangeRecords) {
  player.logIn();
  GlobalUserItem->dwGameID = GameKindID::DDZ;
  player.tap("Button_Exchange");
  player.tap("Panel_DuiHuanRecord");
  shot(routes::ExchangeRecordView, "empty");
  player.tap("Button_back");
  // Each order is a minute older than the one before: the ages run 0, 60, 120, 180 and 240
  // seconds. The numbers are positions in the list of goods, and at() throws if one is out of
  // range.
  for (int age = 0; const int good : {3, 15, 9, 1, 13}) {
    standin.player().state<standin::Shop::Customer>().orders.push_back(
        {standin.area<standin::Shop>().goods.at(good), standin.now() - 60 * age++});
  }
  // Opened a second time, since the first visit was made before there were orders.
  player.tap("Panel_DuiHuanRecord");
  shot(routes::ExchangeRecordView);
}

GALLERY(Recharge) {
  player.logIn();
  const auto view = openUI(routes::RechargeView);
  shot(routes::RechargeView);
  Node* content = view->find("Panel_content");
  // Clears the rows that the view made for itself, so that the older row stands alone in the
  // middle.
  content->removeAllChildren();
  auto* row = content->add<older::RechargeItem>(2);
  row->setPosition(content->size().center());
  row->setData(gearsOf(CurrencyType::GOLD));
  shot(routes::RechargeView, "older-row");
}

GALLERY(RechargeWithoutChannel) {
  set("bQuick", "false");
  player.logIn();
  openUI(routes::ExchangeShopView, {CurrencyType::ROOMCARD});
  shot(routes::ExchangeShopView, "room-cards");
  openUI(routes::RechargeView, {RechargeType::Card});
  shot(routes::RechargeView, "room-cards");
}

GALLERY(ShopInReview) {
  set("G_IOSAudit", "true");
  player.logIn();
  openUI(routes::ExchangeShopView);
  shot(routes::ExchangeShopView, "review");
}

GALLERY(SeasonPass) {
  // Set before the login, so the season opens with the permit and three rewards already claimed.
  standin.area<standin::Season>().standingOf(standin.player()) = {.permit = 1, .claimed = {{1, 1}, {1, 2}, {1, 3}}};
  player.logIn();
  player.tap("Button_Match");
  player.tap("Panel_Rank");
  shot(routes::WarfareLayerV3);
  player.tap("Image_btn_2");
  shot(routes::WarfareLayerV3, "advanced");
  for (const auto& [button, popup] : {std::pair{"Image_exp_obtain", routes::ExpShopView},
                                      {"Image_exp_exchange", routes::ExpExchangeView},
                                      {"Image_btn_zlmr", routes::WarfareRankView},
                                      {"Image_btn_zlzn", routes::LevelupGuideView}}) {
    player.tap(button);
    shot(popup);
    // The popup must be gone before the next button is tapped, because the buttons belong to the
    // layer beneath it.
    closeUI(popup);
  }
  // The loop closed this guide after its first picture, so it is opened again to reach its third
  // tab.
  player.tap("Image_btn_zlzn");
  player.tap("Image_tab_3");
  shot(routes::LevelupGuideView, "tiers");
}

GALLERY(OlderSeasonPass) {
  standin.area<standin::Season>().standingOf(standin.player()) = {.permit = 1, .claimed = {{1, 5}, {1, 6}}};
  player.logIn();
  openUI(routes::WarfareLayer);
  shot(routes::WarfareLayer);
}

}  // namespace parlour::test
