/*
 * Runs the paid gold packages and the two free activities, with the state of both in each
 * account's Progress. Hands ended at free tables add to the gold won and may raise a comeback
 * offer. The client pulls the lists as JSON and claims free rewards by activity and serial number,
 * while paid packages go through order, whose callback delivers the gold once Payments reports the
 * order paid. Red points are worked out at the logon and again after a claim.
 */
#include "standin/areas/Offers.h"

#include "engine/Checked.h"
#include "proto/Correspond.pb.h"
#include "proto/Login.pb.h"
#include "standin/areas/Payments.h"
#include "standin/areas/Wallet.h"
#include "standin/areas/rewards.h"
#include "standin/games/Tables.h"

namespace parlour::standin {
namespace {

using enum Currency;
using Progress = Offers::Progress;

enum State { kNotClaimable, kClaimable, kClaimed };

constexpr int kSecondsPerHour = 3600;
constexpr int kComebackSeconds = 600;
// 6 days and 15 hours, or 572,400 seconds, counted from the construction of the area and not from
// a player's first logon.
constexpr std::int64_t kNewbieSeconds = 7 * kSecondsPerDay - 9 * kSecondsPerHour;

// In all the lists below, a serial number is the position, from 1.
struct Package {
  int yuan, formerYuan;
  std::int64_t gold;
  int limit = 1;
};

constexpr Package kGifts[] = {
    {6, 30, 300'000, 1}, {18, 45, 450'000, 2}, {68, 98, 980'000, 3}, {128, 228, 2'280'000, 3}};
constexpr Package kReturnPackage{6, 18, 188'000};
constexpr Package kComebackPackage{6, 6, 60'000};

struct Tier {
  std::int64_t target;
  Reward reward;
};

const Tier kTiers[] = {
    {5'000, {{{Gold, 1000}, {MatchTicket, 1}}}}, {20'000, {{{Gold, 3000}}, {{10, 1}}}},
    {50'000, {{{Gold, 8000}, {RoomCard, 2}}}},   {200'000, {{{Gold, 18'000}}, {{11, 1}}}},
    {500'000, {{{Gold, 50'000}, {ZoBean, 50}}}}, {1'000'000, {{{Gold, 120'000}}, {{13, 1}}}},
};

struct Window {
  const char* name;
  int fromHour, toHour;
  Reward reward;
};

const Window kWindows[] = {{"白天红包", 6, 18, {{{Gold, 1888}}, {{10, 1}}}},
                           {"夜晚红包", 18, 23, {{{Gold, 2888}, {MatchTicket, 2}}}}};

Json entriesOf(const Reward& reward) {
  Json list = Json::array();
  for (const auto& [currency, amount] : reward.currencies) {
    list.push(Json::object({{"currencyId", static_cast<int>(currency)}, {"currencyNum", amount}}));
  }
  for (const auto& [prop, count] : reward.props) list.push(Json::object({{"propId", prop}, {"propNum", count}}));
  return list;
}

Json describe(const Package& package, int serialNum = 1) {
  return Json::object({{"serialNum", serialNum},
                       {"money", package.yuan},
                       {"oldMoney", package.formerYuan},
                       {"reward", entriesOf({{{Gold, package.gold}}})}});
}

// The fallback limit of 0 makes an unknown serial number count as sold out. Subtracting 1LL widens
// the index, so that even the lowest int does not overflow.
int purchasesLeft(Account& account, int serialNum) {
  return valueAt(kGifts, serialNum - 1LL, {.limit = 0}).limit - account.state<Progress>().giftsBought[serialNum];
}

Json giftsOf(Account& account) {
  Json list = Json::array();
  for (int serialNum = 0; const Package& gift : kGifts) {
    const int left = purchasesLeft(account, ++serialNum);
    // A gift that is sold out stays in the list, hidden, with its full limit: gift 2 shows 2, then
    // 1 after one purchase, and after the second it is back at 2 with isShow 0.
    list.push(describe(gift, serialNum).set("buyTimes", left > 0 ? left : gift.limit).set("isShow", left > 0 ? 1 : 0));
  }
  return list;
}

// Returns the whole loss on top of the base: a loss of 50,000 makes 60,000 + 50,000 = 110,000
// gold.
Package comebackOf(Account& account) {
  Package package = kComebackPackage;
  package.gold += account.state<Progress>().goldToReturn;
  return package;
}

Package packageOf(Account& account, std::int64_t id, int serialNum) {
  // The index is in range because purchasesLeft is above 0 for none but the listed serial numbers.
  if (id == Offers::kLimitedTime && purchasesLeft(account, serialNum) > 0) return kGifts[serialNum - 1];
  if (id == Offers::kReturnGift) return kReturnPackage;
  if (id == Offers::kComeback && account.state<Progress>().goldToReturn > 0) return comebackOf(account);
  throw Refusal("礼包已售罄");
}

pb::SUBGRACTIVITYNEW_11_270 pushOf(int id, const Json& content) {
  pb::SUBGRACTIVITYNEW_11_270 push;
  push.set_id(id);
  push.set_content(content.dump());
  return push;
}

}  // namespace

Offers::Offers(Standin& owner) : Area(owner), openedAt_(standin.now()) {
  login.onLogon([this](Peer& peer) {
    Account& account = peer.account();
    pushRedPoints(account);
    if (!greetsWithGifts || account.lockServerId != 0) return;
    // Once the logon is complete, so that the gifts queue behind the first popups.
    after(0, [this, &account] { login.send(account, pushOf(kLimitedTime, giftsOf(account))); });
  });
  // Never with a red dot, at which the client would ask again.
  login.on<pb::PullActivity_11_271>([this](Peer& peer, const auto& request) {
    peer.send(pushOf(request.id(), contentOf(peer.account(), request.id())));
  });
  login.on<pb::ReceiveActivity_11_272>([this](Peer& peer, const auto& request) {
    claim(peer, request.id(), Json::parse(request.jsoncontent()).value_or(Json())["serialNum"].int32());
  });
  http.on("recharge/pre-pay-game", [this](const HttpCall& call) { return order(call); });
  standin.area<Tables>().onHandEnded([this](Table& table) { onHandEnded(table); });
}

void Offers::offerReturnGift(Account& account) {
  game.send(account, pushOf(kReturnGift, Json::object({{"grade", describe(kReturnPackage)}})));
}

void Offers::offerComeback(Account& account, std::int64_t goldLost) {
  // Both the sign that the offer stands and its amount. A later loss replaces the value, and
  // delivery of the package sets it back to 0.
  account.state<Progress>().goldToReturn = goldLost;
  game.send(account, pushOf(kComeback, Json::object({{"backScore", goldLost},
                                                     {"showTime", kComebackSeconds},
                                                     {"grade", describe(comebackOf(account))}})));
}

void Offers::onHandEnded(Table& table) {
  if (table.room().type != RoomType::Free) return;
  for (const int chair : table.people()) {
    Account& account = *table.seat(chair).account;
    const std::int64_t score = table.seat(chair).handScore;
    if (score > 0) account.state<Progress>().goldWon += score;
    // Compares the loss with the balance at this moment: a loss of 6,000 with 4,000 in hand brings
    // the offer, with 7,000 in hand it does not. A tie counts.
    if (score < 0 && -score >= account.gold) offerComeback(account, -score);
  }
}

void Offers::pushRedPoints(Account& account) {
  for (const Id id : {kNewbieWinnings, kTimedLogin}) {
    const Json rewards = rewardsOf(account, id);
    pb::SUBGPACTREDJSON_3_409 point;
    point.set_wacticityid(id);
    // One claimable entry is enough. The states come from rewardsOf, so the dot agrees with the
    // list that the client pulls.
    point.set_bishavepoint(
        std::ranges::any_of(rewards.items(), [](const Json& entry) { return entry["state"].int32() == kClaimable; }));
    login.send(account, point);
  }
}

Json Offers::contentOf(Account& account, int id) const {
  if (id == kLimitedTime) return giftsOf(account);
  if (id != kNewbieWinnings && id != kTimedLogin) return {};
  Json content = Json::object({{"rewardConfig", rewardsOf(account, static_cast<Id>(id))}});
  if (id == kNewbieWinnings) {
    content.set("leftTimeCount", openedAt_ + kNewbieSeconds - standin.now());
    content.set("curAccWinGold", account.state<Progress>().goldWon);
  }
  return Json::array({content});
}

Json Offers::rewardsOf(Account& account, Id id) const {
  Progress& progress = account.state<Progress>();
  Json list = Json::array();
  const auto entryOf = [&](const Reward& reward, bool due) {
    // The serial number is the position that the entry is about to take, so each entry must be
    // pushed before the next is made.
    const int serialNum = static_cast<int>(list.size()) + 1;
    // Claimed outranks due, or a tier once reached would stay claimable for good. With 20,000 won
    // and the first tier taken, the states run 2, 1, 0, 0, 0, 0.
    const int state = progress.claimed[id].contains(serialNum) ? kClaimed : due ? kClaimable : kNotClaimable;
    return Json::object({{"serialNum", serialNum}, {"state", state}, {"reward", entriesOf(reward)}});
  };
  if (id == kNewbieWinnings) {
    for (const auto& [target, reward] : kTiers)
      list.push(entryOf(reward, progress.goldWon >= target).set("target", target));
    return list;
  }
  const int hour = standin.clock.localTime(standin.now()).tm_hour;
  for (const Window& window : kWindows) {
    // The end hour is excluded: at 18:00 the first window has closed and the second is open, and
    // from 23:00 to 6:00 neither is.
    list.push(entryOf(window.reward, hour >= window.fromHour && hour < window.toHour)
                  .set("serialName", window.name)
                  .set("startTickTime", window.fromHour * kSecondsPerHour)
                  .set("endTickTime", window.toHour * kSecondsPerHour));
  }
  return list;
}

void Offers::claim(Peer& peer, int id, int serialNum) {
  Account& account = peer.account();
  pb::ReceiveActivityResult_11_273 result;
  Json detail = Json::object({{"serialNum", serialNum}});
  result.set_id(id);
  // The claim is judged by the same content that a pull shows, so the conditions stand in
  // rewardsOf alone. Claims that come too early and rewards already taken both fail here.
  result.set_issuccess(contentOf(account, id)[0]["rewardConfig"][serialNum - 1LL]["state"].int32() == kClaimable);
  if (!result.issuccess()) detail.set("errorMessage", "现在还不能领取这份奖励");
  result.set_jsoncontent(Json::array({detail}).dump());
  if (!result.issuccess()) return peer.send(result);

  const Reward& reward = id == kNewbieWinnings ? kTiers[serialNum - 1].reward : kWindows[serialNum - 1].reward;
  for (const auto& [currency, amount] : reward.currencies) {
    result.add_currencyid(static_cast<int>(currency));
    result.add_currencynum(amount);
  }
  for (const auto& [prop, count] : reward.props) {
    result.add_propid(prop);
    result.add_propnum(count);
  }
  // Recorded before the red points are worked out anew; otherwise this reward would still light
  // its dot.
  account.state<Progress>().claimed[static_cast<Id>(id)].insert(serialNum);
  peer.send(result);
  standin.area<Wallet>().pay(account, reward);
  pushRedPoints(account);
}

Json Offers::order(const HttpCall& call) {
  Account& account = call.account();
  const auto id = static_cast<int>(call.integer("activity_type_identify"));
  const auto serialNum = static_cast<int>(call.integer("serial_num"));
  const Package package = packageOf(account, id, serialNum);
  // Runs on payment. The package is a copy, so the player gets the gold quoted at the order even
  // if a new loss has changed goldToReturn since. Purchases are counted here, so an unpaid order
  // uses up none of the limit.
  return standin.area<Payments>().order(package.yuan, "金豆礼包", [this, &account, package, id, serialNum] {
    Progress& progress = account.state<Progress>();
    if (id == kLimitedTime) ++progress.giftsBought[serialNum];
    if (id == kComeback) progress.goldToReturn = 0;
    standin.area<Wallet>().pay(account, {{{Gold, package.gold}}});
    pb::CSActivity_20_202 delivered;
    delivered.set_activityid(id);
    delivered.set_subid(serialNum);
    login.send(account, delivered);
  });
}

STANDIN_AREA(Offers);

}  // namespace parlour::standin
