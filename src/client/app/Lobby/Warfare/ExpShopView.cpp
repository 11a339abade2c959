#include <algorithm>

#include "client/app/Lobby/LobbyBase.h"
#include "client/app/Lobby/LobbyService.h"
#include "client/app/Lobby/Shop/ShopCell.h"
#include "client/app/Lobby/Warfare/Ladder.h"
#include "client/app/Lobby/Warfare/SeasonRoutes.h"
#include "client/packages/mvc/mvc.h"

namespace parlour {
namespace {

constexpr int kHeaps = 8;  // one picture for each place in the shop, the heap growing with it

// One pack of experience, which a tap buys.
class ExpShopItem : public ShopCell {
 public:
  explicit ExpShopItem(int position) : ShopCell("lobby/warfare/ExpShopItem.layout", position) {}

  void setData(const ExpPack& pack) {
    fillInTurn([this, pack] { fill(pack); });
  }

 private:
  // The title's font draws "e" as the word for experience, and the price's draws "y" as the yuan sign.
  void fill(const ExpPack& pack) {
    setText("Text_title", Utils::numWYExression(static_cast<double>(pack.ParValue), {.letters = true}) + "e");
    part<Sprite>("Image_exp")->setImage(fmt::format("lobby/warfare/icon_exp_{}.png", std::clamp(index(), 1, kHeaps)));
    setText("Text_info", fmt::format("额外获得{}经验", pack.ParValueAdd));
    part("Text_info")->setVisible(pack.ParValueAdd > 0);
    setText("Image_exchange/Text_number", "y" + Json(pack.Money).text());
    onBuy([id = pack.RechargeID] { GLobbyService->reqPrepay(std::to_string(id), LobbyService::PayType::Experience); });
  }
};

// Sells season experience for money.
class ExpShopView : public LobbyBase {
 public:
  ExpShopView() : LobbyBase("lobby/warfare/ExpShopView.layout") {
    closeOnTap("Button_back");
    GDispatcher->subscribe(E_WARFARE_EXPSHOP_CHANGED, this,
                           [this] { fillSlots<ExpShopItem>(*find("Panel_content"), ladder::season().expShopInfo); });
    GDispatcher->subscribe(E_RECHARGE_SUCCESS, this, [] { confirmPurchase("经验兑换成功"); });
    ladder::season().reqExpShopInfo();
  }

  void onEnter() override { show(); }
};

const RegisterView<ExpShopView> registration(routes::ExpShopView);

}  // namespace
}  // namespace parlour
