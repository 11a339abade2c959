/*
 * Fetches the player's exchange orders and lists them in a popup, one cell each. The constructor
 * sends the request while the list is still empty; the reply goes to showOrders, which picks
 * between the list and a no-record text and pushes the cells. Each cell fills itself after a delay
 * that grows with its place in the list.
 */
#include "client/app/Lobby/LobbyUtils.h"
#include "client/app/Lobby/Shop/ExchangeRow.h"
#include "client/app/Lobby/Shop/ShopCell.h"
#include "client/app/Lobby/Shop/ShopRoutes.h"
#include "client/net/HttpManager.h"
#include "client/packages/mvc/mvc.h"
#include "client/routes/Rooms.h"

namespace parlour {
namespace {

// One order: the good, what was paid and when, and how far it has got.
class ExchangeRecordItem : public ShopCell {
 public:
  static constexpr Size kSize{882, 112};

  explicit ExchangeRecordItem(int position) : ShopCell("lobby/Shop/ExchangeRecordItem.layout", position) {}

  // The filling runs after this call has returned, so the order is captured by copy.
  void setData(const Json& order) {
    constexpr double kRowStepSeconds = 0.1;
    fillInTurn([this, order] { fill(order); }, kRowStepSeconds);
  }

 private:
  void fill(const Json& order) {
    constexpr Color kGood{53, 197, 83}, kPending{197, 120, 53};
    // The -1 stands in for a status that the order lacks.
    const LobbyUtils::OrderState state = LobbyUtils::getOrderStatus(ExchangeStatus{order["order_status"].int32(-1)},
                                                                    ReviewStatus{order["process_status"].int32(-1)},
                                                                    DeliveryStatus{order["delivery_status"].int32(-1)});
    LobbyUtils::loadIcon(part<Sprite>("Image_icon"), order["img_url"].text());
    setText("Text_1", order["currency_num"].text());
    setText("Text_2", Utils::formatTime("%Y-%m-%d %H:%M", order["create_time"].integer()));
    setText("Text_3", state.text);
    part<Text>("Text_3")->setTextColor(state.ok ? kGood : kPending);
    const CurrencyType currency{order["currency_type_id"].int32()};
    part<Sprite>("Image_item")->setImage(LobbyUtils::getCurrencyIconPath(currency), Sizing::Natural);
    popIn();
  }
};

// The player's orders from the exchange shop.
class ExchangeRecordView : public PopboxBaseView {
 public:
  ExchangeRecordView() : PopboxBaseView("lobby/Shop/ExchangeRecordView.layout") {
    setZOrder(kShopZOrder);
    closeOnTap("Button_back");
    // Leads to the matches and takes away both this popup and the exchange shop.
    onPress("btnbsnj", Sound::OpenWindow, [this] {
      openUI(routes::MatchView);
      close();
      closeUI(routes::ExchangeShopView);
    });
    // Keeps both no-record texts hidden until the reply is in. A reply without a list leaves it at
    // that, with an empty list on screen.
    showNoData(false);
    HttpManager->apiGET("orders/convert-list", {{"kind_id", toInt(GlobalUserItem->dwGameID)}}, this,
                        [this](const Json& reply) {
                          if (!reply["data"].isArray()) return logWarning("The exchange orders came without a list");
                          showOrders(reply["data"].items());
                        });
  }

  void onEnter() override { elasticPop(find("main")); }

 private:
  void showOrders(const Json::Array& orders) {
    showNoData(orders.empty());
    for (int position = 1; const Json& order : orders) {
      // pushCentered returns the cell, so setData runs when the cell is already in the list. The
      // holder gets its size from kSize, because the cell is drawn round its origin.
      pushCentered(*list_, std::make_unique<ExchangeRecordItem>(position++), ExchangeRecordItem::kSize)->setData(order);
    }
  }

  void showNoData(bool empty) {
    const bool land = GlobalUserItem->isLandGame();
    find("Text_no_recordDDZ")->setVisible(empty && land);
    find("Text_no_record")->setVisible(empty && !land);
    list_->setVisible(!empty);
  }

  // Looked up before the constructor's body runs, which already needs it in showNoData.
  ListView* list_ = find<ListView>("ListView");
};

const RegisterView<ExchangeRecordView> registration(routes::ExchangeRecordView);

}  // namespace
}  // namespace parlour
