/*
 * Sells the first-recharge gift through two popups that share buyFirstGift, which requests the
 * order and passes the reply to startPayment. FirstRechargeView draws its tiles when the gift's
 * information arrives and buys the stage held in ActivityData, while Activity1YuanView buys stage
 * 0. Both learn of the success from the same event: the first then opens the rewards popup, the
 * second shows a tip and closes.
 */
#include "client/app/DataCenter.h"
#include "client/app/Lobby/Activity/GiftPopup.h"
#include "client/app/Lobby/Activity/StaggeredRow.h"
#include "client/app/Lobby/Activity/parts.h"
#include "client/app/Lobby/LobbyService.h"
#include "client/app/Lobby/LobbyUtils.h"
#include "client/net/Payment.h"
#include "client/packages/mvc/mvc.h"
#include "client/routes/Activities.h"

namespace parlour::activities {
namespace {

constexpr double kLockSeconds = 5;
constexpr const char* kGiftName = "首充礼包";

void buyFirstGift(Widget* button, int giftStage, const std::string& description) {
  // The lock keeps a quick second tap from requesting another order. Its length is fixed and does
  // not depend on the reply.
  disableButtonNChildren(button, kLockSeconds);
  // The service is the owner of the request and the callback holds only the description, so the
  // payment needs nothing from the popup that began it.
  GLobbyService->reqChargeFirstPay(GlobalUserItem->dwGameID, giftStage, &*GLobbyService,
                                   [description](const Json& reply) { startPayment(reply, description); });
}

class FirstRechargeItem : public StaggeredRow {
 public:
  explicit FirstRechargeItem(const Node& model) : StaggeredRow(model, 0) {}

  void setData(const Json& reward) {
    // The reward is captured by value, so filling the tile does not depend on the caller's Json.
    fill(0, [this, reward] {
      const auto currency = static_cast<CurrencyType>(reward["currency_type_id"].int32());
      const std::int64_t num = reward["num"].integer();
      find<Sprite>("Image_icon")->setImage(LobbyUtils::getCurrencyRes(currency, num), Sizing::Natural);
      setText("Text_name", LobbyUtils::getCurrencyName(currency) + times(num));
    });
  }
};

// Sells the player's present stage of the first-recharge gift. While no stage is known it sells nothing.
class FirstRechargeView : public GiftPopup {
 public:
  FirstRechargeView() : GiftPopup("lobby/Activity/FirstRechargeView.layout") {
    closeOnTap("Button_close");
    for (const char* part : {"title", "tip"}) {
      showIfKnown(find<Sprite>(fmt::format("Image_{}", part)),
                  fmt::format("lobby/Activity/activity_first_recharge_{}_{}.png", part, activities_.stage + 1LL));
    }
    onPress("Image_go_recharge", Sound::Click, [this] { buy(); });
    GDispatcher->subscribe(E_ACTIVITY_FIRST_RECHARGE_INFO_CHANGED, this,
                           [this](const Json& info) { showGift(info["reward"]); });
    GDispatcher->subscribe(E_FIRST_RECHARGE_SUCCESS, this, [this] { handOver(); });
    // The request comes after the subscriptions, so that its answer finds a listener.
    activities_.reqGetFirstRechargeInfo();
  }

 private:
  void buy() {
    // A negative stage means that none is known. Returning here also leaves the button unlocked.
    if (activities_.stage < 0) return;
    buyFirstGift(find<Widget>("Image_go_recharge"), activities_.stage, kGiftName + std::to_string(activities_.stage));
  }

  void fillTile(Node& cell, const Node& model, const Json& reward, int) override {
    rowOf<FirstRechargeItem>(cell, model).setData(reward);
  }

  ActivityData& activities_ = GDataCenter->getActivityData();
};

// The older form of the gift, which has only the first stage.
class Activity1YuanView : public LobbyBase {
 public:
  Activity1YuanView() : LobbyBase("lobby/Activity/Activity1YuanView.layout") {
    onTap("Button_close", Sound::CloseWindow, [this] { hide(); });
    Widget* buy = find<Widget>("Image_go_recharge");
    parlour::onPress(buy, Sound::Click, [buy] { buyFirstGift(buy, 0, kGiftName); });
    GDispatcher->subscribe(E_FIRST_RECHARGE_SUCCESS, this, [this] {
      showTips(lobbyText("Text_Recharge_Success"), guarded(this, [this] { close(); }));
    });
  }

  void onEnter() override { show(); }
};

const RegisterView<FirstRechargeView> registration(routes::FirstRechargeView);
const RegisterView<Activity1YuanView> olderRegistration(Route<>{"app.Lobby.Activity1YuanView"});

}  // namespace
}  // namespace parlour::activities
