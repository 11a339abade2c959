/*
 * Lists the exchange offers and trades experience for them. The constructor shows the experience
 * already known, subscribes, and then asks for the offers, whose arrival makes showOffers fill the
 * slots. A press goes to exchange, which checks level and experience and then sends the request or
 * points to the experience shop. The reply comes back through onResult, which ends the waiting
 * state that exchange began.
 */
#include "client/app/DataCenter.h"
#include "client/app/Lobby/LobbyBase.h"
#include "client/app/Lobby/LobbyUtils.h"
#include "client/app/Lobby/Warfare/Ladder.h"
#include "client/app/Lobby/Warfare/SeasonRoutes.h"
#include "client/packages/mvc/mvc.h"

namespace parlour {
namespace {

// Turns the spare experience of a player at the top level into items.
class ExpExchangeView : public LobbyBase {
 public:
  ExpExchangeView() : LobbyBase("lobby/warfare/ExpExchangeView.layout") {
    closeOnTap("Button_back");
    showExp(ladder::standing().lExp);
    // A pack may be bought on top of this popup.
    GDispatcher->subscribe(E_WARFARE_INFO_CHANGED, this, [this] { showExp(ladder::standing().lExp); });
    GDispatcher->subscribe(E_WARFARE_EXPEXCHANGE_CHANGED, this, &ExpExchangeView::showOffers);
    GDispatcher->subscribe(E_WARFARE_EXPEXCHANGE_SUCCESS, this, &ExpExchangeView::onResult);
    ladder::season().reqExpExchangeInfo();
  }

  void onEnter() override { show(); }

 private:
  void showExp(std::int64_t exp) { setText("Text_exp", std::to_string(exp)); }

  // The layout has one slot for a single item and one for a heap.
  void showOffers() {
    constexpr int kSlots = 2;
    const auto offers = ladder::season().expExchangeInfo.value_or(ExpExchangeInfo()).offers;
    for (int i = 0; i < countWithin(offers, kSlots); ++i) {
      const ExpExchangeOffer& offer = offers[i];
      const ItemRecord item =
          LobbyUtils::getItemInfo(offer.CurrencyType, offer.PropType, offer.CurrencyNum, offer.PropNum);
      // The amount picks the slot, not the order of the offers: an amount of 1 goes to slot 1, an
      // amount of 5 to slot 2.
      const int slot = item.num == 1 ? 1 : 2;
      find<Sprite>(fmt::format("Image_item_{}", slot))->setImage(item.path, Sizing::Natural);
      onPress(
          fmt::format("Image_exchange_{}", slot), Sound::None, [this, offer] { exchange(offer); }, Press::Shrink);
    }
  }

  void exchange(const ExpExchangeOffer& offer) {
    WarfareData& season = ladder::season();
    // The top level equals the number of rows, so with 50 rows a player must be at level 50. A
    // standing that has not arrived yet is refused as well.
    if (!season.info || season.info->iLeavel != std::ssize(season.param)) {
      close();
      showTips("最强王者段位才可使用该功能");
    } else if (season.info->lExp > offer.NeedEXP) {
      // Stays up until onResult hides it, which it does for success and failure alike.
      Loading::show();
      season.reqExpExchange(offer.ExchangeID);
    } else {
      askYesNo("经验不足，是否购买经验？", [] { openUI(routes::ExpShopView); });
    }
  }

  void onResult(const ExpExchangeResult& result) {
    Loading::hide();
    if (result.IsSuccess) {
      showExp(result.LeftEXP);
      GDataCenter->getPlayerData().reqUpdateResource();
    }
    showTips(result.IsSuccess ? "经验兑换成功" : result.ErrorMessage);
  }
};

const RegisterView<ExpExchangeView> registration(routes::ExpExchangeView);

}  // namespace
}  // namespace parlour
