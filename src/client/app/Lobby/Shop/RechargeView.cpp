/*
 * Offers room cards or gold in two tabs, with goods_ as the choice that reloadData lists. The
 * constructor selects a tab from the route's argument, which fills the slots from packages already
 * fetched, and then asks for new ones. Their arrival refills the slots and shows the view.
 */
#include "client/app/DataCenter.h"
#include "client/app/Lobby/LobbyBase.h"
#include "client/app/Lobby/Shop/RechargeItem.h"
#include "client/app/Lobby/Shop/ShopRoutes.h"
#include "client/app/Lobby/Shop/ShopTab.h"
#include "client/packages/mvc/mvc.h"

namespace parlour {
namespace {

struct Tab {
  const char* name;
  ExchangeShopTabType label;
  CurrencyType goods;
};

constexpr Tab kTabs[] = {{"Panel_RoomCard", ExchangeShopTabType::ROOMCARD, CurrencyType::ROOMCARD},
                         {"Panel_Gold", ExchangeShopTabType::GOLD, CurrencyType::GOLD}};

// Sells room cards and gold without leaving the table. It shows itself when fresh packages have arrived.
class RechargeView : public LobbyBase {
 public:
  explicit RechargeView(const routes::RechargeArgs& args) : LobbyBase("lobby/Recharge/RechargeView.layout") {
    setZOrder(kShopZOrder);
    closeOnTap("Button_back");
    for (const Tab& tab : kTabs) {
      Widget* widget = onTap(tab.name, Sound::None, [this, goods = tab.goods] { onTabTapped(goods); });
      // A quick build has no tabs, so the goods chosen by the constructor stay.
      widget->setVisible(!GConfig->bQuick);
    }
    find("Image_MenuBg")->setVisible(!GConfig->bQuick);
    select(args.type == RechargeType::Card ? CurrencyType::ROOMCARD : CurrencyType::GOLD);

    // Subscribed before the request at the end, so that its answer is not missed.
    GDispatcher->subscribe(E_LOBBY_RECHARGE_CHANGED, this, [this] {
      reloadData();
      show();
    });
    GDispatcher->subscribe(E_RECHARGE_SUCCESS, this, [] { confirmPurchase(lobbyText("Text_Recharge_Success")); });
    GDataCenter->getPlayerData().reqRechargeInfo();
  }

 private:
  void onTabTapped(CurrencyType goods) {
    // A tap on the current tab would only rebuild the same cells.
    if (goods == goods_) return;
    AudioUtils->playClick();
    select(goods);
  }

  void select(CurrencyType goods) {
    goods_ = goods;
    // Marks every tab anew, which also clears the one left behind.
    for (const Tab& tab : kTabs) markShopTab(*find(tab.name), tab.label, tab.goods == goods);
    reloadData();
  }

  void reloadData() { fillSlots<RechargeItem>(*find("Panel_content"), gearsOf(goods_)); }

  CurrencyType goods_ = CurrencyType::GOLD;
};

const RegisterView<RechargeView> registration(routes::RechargeView);

}  // namespace
}  // namespace parlour
