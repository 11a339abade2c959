/*
 * Opens orders and completes them on request. order files the delivery callback under a fresh
 * number, and pay finds it again by that number, with or without the prepay prefix, and runs it.
 */
#include "standin/areas/Payments.h"

#include <fmt/core.h>

#include "host/Crypto.h"

namespace parlour::standin {
namespace {

constexpr std::string_view kPrepayPrefix = "prepay-";

}  // namespace

Payments::Payments(Standin& owner) : Area(owner) {
  http.onUnsigned("dev/pay", [this](const HttpCall& call) { return pay(call); });
}

Json Payments::order(double yuan, const std::string& productName, std::function<void()> deliver) {
  // The running number keeps orders of the same second apart: at 1700000000 the third issue gives
  // 17000000000003.
  const std::string number = fmt::format("{}{:04}", standin.now(), ++issued_);
  unpaid_[number] = std::move(deliver);
  return Json::object({{"ordersn", number},
                       {"money", yuan},
                       {"datas", Json::object({{"prepayid", std::string(kPrepayPrefix) + number},
                                               {"partnerid", "standin"},
                                               {"timestamp", std::to_string(standin.now())},
                                               {"noncestr", host::md5("nonce" + number)},
                                               {"sign", host::md5("sign" + number)},
                                               {"productName", productName},
                                               {"goodsId", std::to_string(issued_)},
                                               {"extrasParams", number}})}});
}

HttpAnswer Payments::pay(const HttpCall& call) {
  if (declines) throw Refusal("支付已取消");
  // A store payment issues a receipt for a later redeem and leaves the orders untouched.
  if (call.text("provider") == "store") {
    const std::string receipt = fmt::format("receipt-{}-{}", call.text("order"), ++issued_);
    receipts_.insert(receipt);
    return Json::object({{"receipt", receipt}});
  }
  std::string number = call.text("order");
  if (number.starts_with(kPrepayPrefix)) number.erase(0, kPrepayPrefix.size());
  // Taking the order out before delivery makes a second payment fail, and leaves the callback free
  // to open a new order.
  auto unpaid = unpaid_.extract(number);
  if (!unpaid) throw Refusal("订单不存在或已支付");
  unpaid.mapped()();
  return Json(true);
}

STANDIN_AREA(Payments);

}  // namespace parlour::standin
