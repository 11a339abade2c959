/*
 * Binds a phone number to an account over HTTP and pays a gift for it once. The two are separate
 * calls that meet in the account: bind writes the number there, and payGift looks for it along
 * with its own mark, so binding has to come first.
 */
#include "standin/areas/Providers.h"
#include "standin/areas/Wallet.h"
#include "standin/areas/rewards.h"

namespace parlour::standin {
namespace {

struct Gift {
  bool taken = false;
};

// The client shows the reason for a refused binding only if the reply has `data`.
HttpAnswer notBound(const char* reason) {
  return {200, Json::object({{"code", 1}, {"message", reason}, {"data", false}}).dump()};
}

// Binding a phone number to an account, and the gift for it.
class Binding : public Area {
 public:
  explicit Binding(Standin& owner) : Area(owner) {
    http.on("member/is-binded-mobile", [](const HttpCall& call) {
      const std::string& mobile = call.account().mobile;
      return Json::object({{"is_binded_mobile", !mobile.empty()}, {"binded_mobile", mobile}});
    });
    http.on("member/verify-code", [this](const HttpCall& call) { return bind(call); });
    http.on("member/get-member-reward-for-bind-mobile",
            [this](const HttpCall& call) { return payGift(call.account()); });
  }

 private:
  HttpAnswer bind(const HttpCall& call) {
    Account& account = call.account();
    const std::string phone = call.text("phone");
    if (!standin.area<Providers>().isCodeOf(phone, call.text("vcode"))) return notBound("验证码错误或已过期");
    // Comes before the search by number, so that a player who enters their own number again is not
    // told that another account has it.
    if (!account.mobile.empty()) return notBound("您已经绑定过手机号");
    if (accounts.findByMobile(phone)) return notBound("该手机号已绑定其他账号");
    account.mobile = phone;
    return Json(true);
  }

  Json payGift(Account& account) {
    // The order matters: without a number the exchange is not reached, so asking too early does
    // not use up the gift.
    if (account.mobile.empty() || std::exchange(account.state<Gift>().taken, true))
      throw Refusal("没有可领取的绑定奖励");
    // The last part is one of prop 11, a chest that Chests can open.
    const Reward gift{{{Currency::Gold, 5000}, {Currency::RoomCard, 5}}, {{11, 1}}};
    standin.area<Wallet>().pay(account, gift);
    return rewardList(gift);
  }
};

STANDIN_AREA(Binding);

}  // namespace
}  // namespace parlour::standin
