/*
 * Sends the lobby's HTTP requests for messages, feedback, phone binding, gifts and payments. Many
 * go through post, which adds the entered game's kind, and payment orders go through order, which
 * adds the payment name first. Answers go to the caller's callback, with the caller as the
 * request's owner, or are handled here: message results are written to GLobbyData, and offers and
 * prepaid orders go straight on to the payment.
 */
#include "client/app/Lobby/LobbyService.h"

#include <array>
#include <utility>

#include "client/config.h"
#include "client/model/GlobalUserItem.h"
#include "client/net/LobbyData.h"
#include "client/net/Payment.h"
#include "client/routes/Common.h"
#include "engine/Checked.h"

namespace parlour {
namespace {

using Callback = LobbyService::Callback;

constexpr std::string_view kGearOrder = "recharge/pre-pay";
constexpr std::string_view kFirstGiftOrder = "recharge/first-app-pre-pay";
constexpr std::string_view kOfferOrder = "recharge/pre-pay-game";
constexpr std::string_view kGenericOrder = "recharge/pre-pay-genericity";

// byAppType is indexed by the distance of the app type from WEXO, so the columns must keep the
// enum's order.
struct PayNames {
  std::string_view path;
  std::array<std::string_view, 3> byAppType;
};

constexpr PayNames kPayNames[] = {
    {kGearOrder, {"WeiXinAppPay", "WeiXinAppPayJiangXi", "QuickAppPay"}},
    {kFirstGiftOrder, {"WeiXinAppPay", "WeiXinAppPayJiangXi", "QuickAppPay"}},
    {kOfferOrder, {"WeiXinAppPayGame", "WeiXinAppPayGameJiangXi", "QuickAppPayGame"}},
    {kGenericOrder, {"WeiXinAppPayGenericity", "WeiXinAppPayGenericityJiangXi", "QuickAppPayGenericity"}},
};

constexpr int kFeedbackType = 2;
constexpr int kFeedbackServer = 5;

// With the entered game kind, unless the request names one.
void post(std::string_view path, HttpParams params, const Owner* owner, Callback callback = {}) {
  // try_emplace leaves an existing kind_id alone, which lets reqFirstRechargeInfo and others fix
  // their own kind.
  params.try_emplace("kind_id", toInt(GlobalUserItem->dwGameID));
  HttpManager->apiPOST(path, std::move(params), owner, std::move(callback));
}

void order(std::string_view path, HttpParams params, const Owner* owner, Callback callback) {
  // One path picks both the address and the payment name, so a new order path needs its own row in
  // kPayNames.
  params["pay_name"] = LobbyService::getPayName(path);
  post(path, std::move(params), owner, std::move(callback));
}

// The description is moved into the returned callback, because the reply comes after the caller's
// own string is gone. The busy indicator is hidden before the payment starts.
Callback paying(std::string description) {
  return [description = std::move(description)](const Json& reply) {
    Loading::hide();
    startPayment(reply, description);
  };
}

std::string descriptionOf(OfferID offer) {
  switch (offer) {
    case OfferID::LimitedTime: return "限购礼包";
    case OfferID::Award: return "返还礼包";
    case OfferID::Comeback: return "宝箱";
    default: return "";
  }
}

}  // namespace

// Finds the path's row and picks the column by app type: for recharge/pre-pay-game, WEXO gives
// WeiXinAppPayGame, and the type one above it gives WeiXinAppPayGameJiangXi.
std::string LobbyService::getPayName(std::string_view path) {
  for (const PayNames& names : kPayNames) {
    if (names.path != path) continue;
    // This changes the global configuration and not just the result: once a path has matched with
    // bQuick set, the app type stays QUICK for later readers.
    if (GConfig->bQuick) GConfig->APP_TYPE = EnumAppType::QUICK;
    return std::string(valueAt(names.byAppType, toInt(GConfig->APP_TYPE) - toInt(EnumAppType::WEXO)));
  }
  return "";
}

void LobbyService::reqMessageShow() {
  HttpManager->apiGET("message/show", {{"kind_id", toInt(GlobalUserItem->dwGameID)}}, this, [](const Json& reply) {
    // A reply without data leaves the stored messages as they are.
    if (reply.has("data")) GLobbyData->setMessages(reply["data"]);
  });
}

void LobbyService::reqDeleteMessage(const std::string& id) { post("message/del", {{"id", id}}, this); }

// The service owns the request while `done` is tied to `owner`, so updating the stored messages
// does not hang on the view that asked.
void LobbyService::reqDeleteAllMessages(const Owner* owner, std::function<void()> done) {
  Loading::show();
  // An empty function must stay empty for the test in the reply to work; wrapping it could make it
  // look callable.
  if (done) done = guarded(owner, std::move(done));
  post("message/del-all", {}, this, [done](const Json& reply) {
    Loading::hide();
    // Compared with the JSON value true, so another answer keeps the stored messages; `done` runs
    // in both cases.
    if (reply["data"] == Json(true)) GLobbyData->deleteAllReadMessage();
    if (done) done();
  });
}

// The position and the attachment are not sent. The callback keeps them and hands them back with
// the result, so GLobbyData learns which message and which goods the answer is about.
void LobbyService::reqGetAttachMessage(std::int64_t id, int position, Json attach) {
  Loading::show();
  post("message/get-attach", {{"id", id}}, this, [id, position, attach = std::move(attach)](const Json& reply) {
    Loading::hide();
    // The server reports failure by leaving data out or setting it to false; other data counts as
    // success.
    const bool success = reply.has("data") && reply["data"] != Json(false);
    // A null reply gives no message at all, which keeps it apart from a reply that has a message
    // field to read.
    const auto message = reply.isNull() ? std::nullopt : std::optional(reply["message"].text());
    GLobbyData->onGetAttachMessage({success, id, position, attach, message});
  });
}

void LobbyService::reqSetMessageRead(const std::string& id) { post("message/readed", {{"id", id}}, this); }

void LobbyService::reqAddFeedback(const std::string& mobile, const std::string& weixin, const std::string& text,
                                  const Owner* owner, Callback callback) {
  const HttpParams params{{"type_id", kFeedbackType}, {"server_id", kFeedbackServer},
                          {"mobile", mobile},         {"qq", ""},
                          {"weixin", weixin},         {"desc_txt", text}};
  post("feedback/add", params, owner, std::move(callback));
}

void LobbyService::reqIsBindedMobile(const Owner* owner, Callback callback, std::optional<std::uint32_t> userId) {
  // Without a user id the question is about the player himself.
  post("member/is-binded-mobile", {{"uid", userId.value_or(GlobalUserItem->dwUserID)}}, owner, std::move(callback));
}

void LobbyService::reqSendVerifyCode(const std::string& phone, VerifyStage stage, const Owner* owner,
                                     Callback callback) {
  post("member/send-verification-code", {{"phone", phone}, {"stage", toInt(stage)}}, owner, std::move(callback));
}

void LobbyService::reqVerifyCode(const std::string& phone, const std::string& code, const Owner* owner,
                                 Callback callback) {
  // The stage is fixed to Binding here, whereas reqSendVerifyCode lets the caller choose it.
  post("member/verify-code", {{"phone", phone}, {"vcode", code}, {"stage", toInt(VerifyStage::Binding)}}, owner,
       std::move(callback));
}

void LobbyService::reqbindSuccess(const Owner* owner, Callback callback) {
  post("member/get-member-reward-for-bind-mobile", {}, owner, std::move(callback));
}

void LobbyService::reqExchangeShowList(const Owner* owner, HttpClient::Callback callback) {
  HttpManager->apiGETText("shop/show", {}, owner, std::move(callback));
}

void LobbyService::reqChargeItem(GameKindID kind, const Owner* owner, Callback callback) {
  HttpParams params = HttpManager->withSignature({{"kind_id", toInt(kind)}});
  params["channel_id"] = toInt(CHANNELID::Quick);  // the server leaves this one out of the signature
  // Goes to sendPOST with the full address and the parameters signed above; decoding adapts the
  // JSON callback to the kind that sendPOST takes.
  HttpManager->sendPOST(HttpManager->environment().HTTP_ADDRESS + "recharge/gear", params, owner,
                        HttpClient::decoding(std::move(callback)));
}

void LobbyService::reqGetMemberCurrency(const Owner* owner, Callback callback, int type) {
  // Bypasses post, so the entered game's kind is not added here.
  HttpManager->apiPOST("member/get-member-currencys", {{"type", type}}, owner, std::move(callback));
}

void LobbyService::reqActivityShow(const Owner* owner, Callback callback) {
  post("game-activity/show", {{"channel_number", GConfig->httpChannel()}}, owner, std::move(callback));
}

void LobbyService::reqCDKeyGiftExchange(const std::string& code, const Owner* owner, Callback callback) {
  post("gift-pack-code/use-gift-pack", {{"serial_number", code}, {"channel_number", GConfig->httpChannel()}}, owner,
       std::move(callback));
}

void LobbyService::reqFirstRechargeInfo(int stage, const Owner* owner, Callback callback) {
  // Names its kind itself, so the answer does not depend on which game has been entered.
  post("recharge/first-reward", {{"kind_id", toInt(GameKindID::MJ)}, {"stage", stage}}, owner, std::move(callback));
}

void LobbyService::reqNewbieGiftInfo(const Owner* owner, Callback callback) {
  post("member/get-member-reward-for-new-register", {{"kind_id", toInt(GameKindID::MAIN)}}, owner, std::move(callback));
}

void LobbyService::reqChargePay(GameKindID kind, const std::string& gearId, const Owner* owner, Callback callback) {
  order(kGearOrder, {{"kind_id", toInt(kind)}, {"recharge_gear_id", gearId}}, owner, std::move(callback));
}

void LobbyService::reqChargeFirstPay(GameKindID kind, int stage, const Owner* owner, Callback callback) {
  order(kFirstGiftOrder, {{"kind_id", toInt(kind)}, {"stage", stage}}, owner, std::move(callback));
}

void LobbyService::reqGiftRecharge(OfferID offer, const std::string& serialNumber) {
  // The service is the owner, as there is no caller to answer: the reply leads straight to the
  // payment.
  order(kOfferOrder, {{"activity_type_identify", toInt(offer)}, {"serial_num", serialNumber}}, this,
        paying(descriptionOf(offer)));
}

void LobbyService::reqPrepay(const std::string& identifier, PayType payType) {
  // Stays up until the callback made by paying hides it on the reply.
  Loading::show();
  order(kGenericOrder, {{"identify", identifier}, {"pay_type", toInt(payType)}}, this, paying("购买经验" + identifier));
}

}  // namespace parlour
