/*
 * Builds the list of packages once, at construction, and sells from it in two ways. A pre-pay
 * request gives Payments an order with a closure that credits the account, while a store receipt
 * is redeemed and credited within the request. Both find the package through named and end in
 * credit, which pays through Wallet before it tells the player.
 */
#include "standin/areas/Recharge.h"

#include "standin/areas/Payments.h"
#include "standin/areas/Wallet.h"

namespace parlour::standin {
namespace {

constexpr int kPrices[] = {6, 12, 30, 68, 98, 198, 328, 648};
constexpr int kBonusPercentPerStep = 5;

struct Goods {
  Currency currency;
  const char* name;
  int perYuan;
};

constexpr Goods kGoods[] = {
    {Currency::RoomCard, "房卡", 1}, {Currency::MatchTicket, "参赛券", 2}, {Currency::Gold, "金豆", 10000}};

std::string nameOf(const Recharge::Gear& gear) {
  const Goods* goods = std::ranges::find(kGoods, gear.currency, &Goods::currency);
  return goods == std::end(kGoods) ? "" : goods->name;
}

Json describe(const Recharge::Gear& gear) {
  return Json::object({{"id", std::to_string(gear.id)},
                       {"recharge_type_id", std::to_string(static_cast<int>(gear.currency))},
                       {"recharge_type_name", nameOf(gear)},
                       {"par_value", gear.amount},
                       {"par_value_add", gear.bonus},
                       {"money", gear.yuan}});
}

}  // namespace

Recharge::Recharge(Standin& owner) : Area(owner) {
  for (const Goods& goods : kGoods) {
    // The step restarts for each kind of goods, so the cheapest package of each has no bonus,
    // while the ids run on from 1 to 24.
    for (int step = 0; const int yuan : kPrices) {
      const std::int64_t amount = std::int64_t{yuan} * goods.perYuan;
      const int id = static_cast<int>(gears.size()) + 1;
      // The bonus grows by 5 percent a step and is rounded down: 30 room cards at step 2 bring 30
      // * 5 * 2 / 100 = 3 more, but 12 at step 1 bring 0.
      gears.push_back({id, goods.currency, amount, amount * kBonusPercentPerStep * step++ / 100, yuan});
    }
  }

  http.on("recharge/gear", [this](const HttpCall&) {
    Json list = Json::array();
    for (const Gear& gear : gears) list.push(describe(gear));
    return list;
  });
  http.on("recharge/pre-pay", [this](const HttpCall& call) {
    const Gear gear = named(call);
    // The closure copies the package, a local of this handler, but refers to the account, which
    // must outlive the order.
    return standin.area<Payments>().order(gear.yuan, std::to_string(gear.amount) + nameOf(gear),
                                          [this, &account = call.account(), gear] { credit(account, gear); });
  });
  http.on("recharge/apple-pay", [this](const HttpCall& call) {
    const Gear gear = named(call);
    // The package is looked up first, so an unknown id is refused before the receipt is redeemed.
    if (!standin.area<Payments>().redeem(call.text("receipt"))) throw Refusal("支付凭证无效");
    credit(call.account(), gear);
    return Json(true);
  });
  http.on("member/get-member-currencys", [](const HttpCall& call) {
    return Json::object({{"lima_bean", call.account().zoBeans}, {"bean_fun", call.account().callTickets}});
  });
}

Recharge::Gear Recharge::named(const HttpCall& call) const {
  const auto gear = std::ranges::find(gears, call.integer("recharge_gear_id"), &Gear::id);
  if (gear == gears.end()) throw Refusal("商品不存在");
  return *gear;
}

void Recharge::credit(Account& account, const Gear& gear) {
  standin.area<Wallet>().pay(account, {{{gear.currency, gear.amount + gear.bonus}}});
  login.send(account, kCredited);
}

STANDIN_AREA(Recharge);

}  // namespace parlour::standin
