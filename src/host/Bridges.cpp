/*
 * Packs each named service into a `BridgeCall` and hands it to the virtual `call`, the single
 * point where a platform takes over. Arguments travel as text in a fixed order, so their position
 * is part of the contract with the receiving side. Most wrappers drop the result of `call`, and so
 * a failure passes unnoticed there; the ones that return something derive it from that result.
 */
#include "host/Bridges.h"

namespace parlour::host {

// Fills the `BridgeCall` by position: method, arguments, class name, an empty `named` map,
// callback. Reordering the fields of that struct would break this silently where the types agree.
std::optional<std::string> Bridges::callAndroid(std::string className, std::string method,
                                                std::vector<std::string> arguments, BridgeCall::Callback callback) {
  return call({std::move(method), std::move(arguments), std::move(className), {}, std::move(callback)});
}

// The arguments go into `named` here, and the positional list stays empty.
std::optional<std::string> Bridges::callIOS(std::string className, std::string method,
                                            std::map<std::string, std::string> arguments,
                                            BridgeCall::Callback callback) {
  return call({std::move(method), {}, std::move(className), std::move(arguments), std::move(callback)});
}

void Bridges::android_wx_Login() { call({"android_wx_Login"}); }
void Bridges::iosWxLogin() { call({"iosWxLogin"}); }
// An empty result still counts as success, because only a failed call yields no value.
bool Bridges::android_quick_login() { return call({"android_quick_login"}).has_value(); }
void Bridges::android_quick_logout() { call({"android_quick_logout"}); }

void Bridges::wxShareToFriend(const std::string& title, const std::string& text, const std::string& link) {
  call({"wxShareToFriend", {title, text, link}});
}

void Bridges::wxShareToCircle(const std::string& title, const std::string& text, const std::string& link) {
  call({"wxShareToCircle", {title, text, link}});
}

// Sends five arguments without `details` and eight with them, the extra three always last.
void Bridges::wxChargeRequest(const WxCharge& charge) {
  std::vector arguments{charge.partnerId, charge.prepayId, charge.timestamp, charge.nonce, charge.sign};
  if (const auto& details = charge.details) {
    arguments.insert(arguments.end(), {details->orderNumber, details->amount, details->description});
  }
  call({"wxChargeRequest", std::move(arguments)});
}

// The eight arguments go out in this order, with the count as decimal text.
void Bridges::quickChargeRequest(const QuickCharge& charge) {
  call({"quickChargeRequest",
        {charge.userId, charge.nickname, charge.orderNumber, charge.productName, charge.goodsId,
         std::to_string(charge.count), charge.amount, charge.extrasParams}});
}

void Bridges::quickChargeRequest() { call({"quickChargeRequest"}); }

void Bridges::gameChargeRequest(const StoreCharge& charge) {
  // The element type is spelled out because a literal and strings together would not let it be
  // deduced.
  std::vector<std::string> arguments{"0", charge.productTag, charge.orderId, charge.gearId};
  // Absent cents shorten the list from five arguments to four; no empty text is sent in their
  // place.
  if (charge.cents) arguments.push_back(*charge.cents);
  call({"gameChargeRequest", std::move(arguments)});
}

void Bridges::android_user_region(const std::string& userId, const std::string& nickname, const std::string& loginType,
                                  std::int64_t createTime) {
  call({"android_user_region", {userId, nickname, loginType, std::to_string(createTime)}});
}

void Bridges::android_user_login(const std::string& userId, const std::string& nickname, const std::string& loginType,
                                 std::int64_t createTime) {
  call({"android_user_login", {userId, nickname, loginType, std::to_string(createTime)}});
}

void Bridges::iosUserRegion(const std::string& userId, const std::string& nickname, const std::string& loginType) {
  call({"iosUserRegion", {userId, nickname, loginType}});
}

void Bridges::iosUserLogin(const std::string& userId, const std::string& nickname, const std::string& loginType) {
  call({"iosUserLogin", {userId, nickname, loginType}});
}

// A failed call has no value, which compares unequal to "0", so it reads as not ready.
bool Bridges::initAppVest(const std::string& appKey, const std::string& appId) {
  return call({"initAppVest", {appKey, appId}}) == "0";
}

std::optional<Bridges::Address> Bridges::getAppVestPort(const std::string& group, const std::string& domain,
                                                        const std::string& target, const std::string& port) {
  // A failed call becomes empty text, which has no dash and so ends as no address below.
  const std::string answer = call({"getAppVestPort", {group, domain, target, port}}).value_or("");
  // The last dash separates host from port, so a host may contain dashes itself: "a-b-7000" gives
  // "a-b" and "7000".
  const auto dash = answer.rfind('-');
  if (dash == std::string::npos) return std::nullopt;
  return Address{answer.substr(0, dash), answer.substr(dash + 1)};
}

}  // namespace parlour::host
