/*
 * Sells the goods of a fixed catalogue for in-game currencies and reports how the orders are
 * getting on. A player has to save an address before placing an order; the address and the orders
 * lie together in the account's Customer state. No timer moves an order along: its progress is
 * worked out from its age whenever the list is asked for.
 */
#include "standin/areas/Shop.h"

#include "standin/areas/Mailbox.h"

namespace parlour::standin {
namespace {

// The values index kTypeNames, whose empty first entry fills the unused 0, so a new type needs its
// name at the same place there.
enum Type { kHousehold = 1, kGadget, kMembership, kPhoneCredit };
constexpr const char* kTypeNames[] = {"", "生活用品", "时尚数码", "影音会员", "话费充值"};

constexpr int kPaid = 2, kReviewPassed = 2, kLastDeliveryStep = 3;
constexpr std::int64_t kSecondsPerStep = 60;

std::vector<Shop::Good> catalogue() {
  using enum Currency;
  return {{1, kHousehold, "竹浆抽纸 6包", "tissues", ZoBean, 600},
          {2, kHousehold, "五常香米 5kg", "rice", ZoBean, 1500},
          {3, kHousehold, "压榨菜籽油 5L", "oil", ZoBean, 2200},
          {4, kHousehold, "真空保温杯", "flask", ZoBean, 2600},
          {5, kHousehold, "晴雨两用伞", "umbrella", ZoBean, 3000},
          {6, kHousehold, "青瓷茶具", "teapot", ZoBean, 5800},
          {7, kHousehold, "家用麻将牌", "tiles", ZoBean, 8800},
          {8, kHousehold, "智能电饭煲", "cooker", ZoBean, 12800},
          {9, kGadget, "快充移动电源", "powerbank", ZoBean, 4800},
          {10, kGadget, "蓝牙音箱", "speaker", ZoBean, 7600},
          {11, kGadget, "头戴式耳机", "headphones", ZoBean, 15800},
          {12, kGadget, "运动手表", "watch", ZoBean, 26800},
          {13, kMembership, "音乐会员月卡", "music", ZoBean, 900},
          {14, kMembership, "视频会员月卡", "video_month", ZoBean, 1800},
          {15, kMembership, "视频会员年卡", "video_year", ZoBean, 16800},
          {16, kPhoneCredit, "10元话费", "credit_10", CallTicket, 30},
          {17, kPhoneCredit, "30元话费", "credit_30", CallTicket, 90},
          {18, kPhoneCredit, "50元话费", "credit_50", CallTicket, 145},
          {19, kPhoneCredit, "100元话费", "credit_100", CallTicket, 280}};
}

// The address is put together in a local and stored after the last field has passed, so an
// incomplete request leaves the earlier one in place. The six parts are joined with spaces.
void saveAddress(const HttpCall& call) {
  std::string address;
  for (const char* field : {"province_name", "city_name", "district_name", "address", "recipient_name", "mobile"}) {
    if (call.text(field).empty()) throw Refusal("收货地址不完整");
    address += (address.empty() ? "" : " ") + call.text(field);
  }
  call.account().state<Shop::Customer>().address = address;
}

}  // namespace

Shop::Shop(Standin& owner) : Area(owner), goods(catalogue()) {
  http.on("shop/show", [this](const HttpCall&) {
    Json list = Json::array();
    for (const Good& good : goods) list.push(describe(good));
    return list;
  });
  http.on("address/add-or-update-one-addr", [](const HttpCall& call) {
    saveAddress(call);
    return Json(true);
  });
  http.on("orders/convert", [this](const HttpCall& call) {
    placeOrder(call.account(), call.integer("product_id"));
    return Json(true);
  });
  http.on("orders/convert-list", [this](const HttpCall& call) {
    Json list = Json::array();
    for (const Order& order : call.account().state<Customer>().orders) list.push(describe(order));
    return list;
  });
}

// The sort value falls as the id rises: good 1 gets 99 and good 19 gets 81.
Json Shop::describe(const Good& good) const {
  return Json::object({{"id", std::to_string(good.id)},
                       {"name", good.name},
                       {"img_url", standin.pictureUrl("standin/goods/" + good.picture + ".png")},
                       {"product_type_id", std::to_string(good.type)},
                       {"product_type_name", kTypeNames[good.type]},
                       {"sort", 100 - good.id},
                       {"currency_type_id", static_cast<int>(good.currency)},
                       {"currency_num", std::to_string(good.price)}});
}

// An order is reviewed, packed, sent and received, a minute for each.
Json Shop::describe(const Order& order) const {
  // Whole minutes since the order was placed. At 59 seconds the step is 0 and the review is still
  // open; at 60 the review has passed and delivery is at 1; from 180 on delivery stays at 3.
  const std::int64_t step = (standin.now() - order.placedAt) / kSecondsPerStep;
  // Starts from the description of the good, so an order has all the fields of a shop entry and
  // its own on top.
  return describe(order.good)
      .set("create_time", order.placedAt)
      .set("order_status", kPaid)
      .set("process_status", step > 0 ? kReviewPassed : 0)
      .set("delivery_status", std::min<std::int64_t>(step, kLastDeliveryStep));
}

void Shop::placeOrder(Account& account, std::int64_t goodId) {
  Customer& customer = account.state<Customer>();
  const auto good = std::ranges::find(goods, goodId, &Good::id);
  if (good == goods.end()) throw Refusal("商品不存在");
  if (customer.address.empty()) throw Refusal("请先填写收货地址");
  // Spending comes after the other checks because it takes the price; a missing good or address
  // must not cost anything.
  if (!account.spend(good->currency, good->price)) throw Refusal("余额不足");
  // The good is copied into the order, so a later change to the catalogue leaves past orders as
  // they were. Inserting at the front keeps the newest first.
  customer.orders.insert(customer.orders.begin(), {*good, standin.now()});
  standin.area<Mailbox>().add(
      account, {.title = "兑换成功", .content = "您兑换的" + good->name + "将在审核后寄往：" + customer.address});
}

STANDIN_AREA(Shop);

}  // namespace parlour::standin
