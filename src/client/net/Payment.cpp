/*
 * Starts a purchase through the channel, WeChat or store bridge. On iOS buyItem goes straight to
 * buyFromStore; elsewhere it asks the lobby service for a pre-pay order, and the callback of that
 * request runs startPayment. Both paths write GlobalUserItem->rechargeData before they call a
 * bridge, and the next purchase overwrites it.
 */
#include "client/net/Payment.h"

#include <fmt/core.h>

#include <cmath>

#include "client/app/Lobby/LobbyService.h"
#include "client/config.h"
#include "client/model/GlobalUserItem.h"
#include "client/services.h"

namespace parlour {
namespace {

bool paysByChannel() { return GConfig->WEXO_GAME_TYPE == 0 && GConfig->bQuick; }

void payByChannel(const RechargeData& order, const Json& prepay) {
  GHost->bridges.quickChargeRequest({
      .userId = std::to_string(GlobalUserItem->dwUserID),
      .nickname = GlobalUserItem->szNickName,
      .orderNumber = order.orderid,
      .productName = prepay["productName"].text(),
      .goodsId = prepay["goodsId"].text(),
      .amount = order.money,
      .extrasParams = prepay["extrasParams"].text(),
  });
}

void payByWechat(const RechargeData& order, const Json& prepay) {
  host::WxCharge charge{prepay["partnerid"].text(), order.payid, prepay["timestamp"].text(), prepay["noncestr"].text(),
                        prepay["sign"].text()};
  if (GConfig->hasAnalytics()) charge.details = host::ChargeDetails{order.orderid, order.money, order.desc};
  GHost->bridges.wxChargeRequest(charge);
}

// The store needs no pre-pay order; its receipt comes back through the host.
void buyFromStore(const std::string& gearId, int productTag, double price, const std::string& description) {
  const std::string orderId = fmt::format("{}{}", GHost->clock.seconds(), GlobalUserItem->dwUserID);
  // Rounding is needed because a price is rarely exact in binary: 19.99 * 100 gives
  // 1998.9999999999998, which would not print as 1999.
  const std::string cents = Json(std::round(price * 100)).text();
  GlobalUserItem->rechargeData = {orderId, cents, description, "0"};
  if (paysByChannel()) return GHost->bridges.quickChargeRequest();

  host::StoreCharge charge{std::to_string(productTag), orderId, gearId};
  if (GConfig->hasAnalytics()) charge.cents = cents;
  GHost->bridges.gameChargeRequest(charge);
}

}  // namespace

bool startPayment(const Json& prepayReply, const std::string& description) {
  const Json& data = prepayReply["data"];
  const Json& prepay = data["datas"];
  // Leaving here keeps the previous rechargeData untouched, and no bridge is called.
  if (!prepay.isObject()) return false;

  const RechargeData order{data["ordersn"].text(), data["money"].text(), description, prepay["prepayid"].text()};
  GlobalUserItem->rechargeData = order;
  if (paysByChannel()) {
    payByChannel(order, prepay);
  } else {
    payByWechat(order, prepay);
  }
  return true;
}

// Off iOS this returns before any payment has begun. The description is copied into the callback,
// which outlives this call, and a reply without an order is dropped there without notice.
void buyItem(const std::string& gearId, int productTag, double price) {
  const std::string description = "充值" + gearId;
  if (isIOS()) return buyFromStore(gearId, productTag, price, description);
  GLobbyService->reqChargePay(GlobalUserItem->dwGameID, gearId, &*GLobbyService,
                              [description](const Json& reply) { startPayment(reply, description); });
}

}  // namespace parlour
