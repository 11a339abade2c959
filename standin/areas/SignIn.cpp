/*
 * Pays a reward for each day of a seven-day sign-in round, and gift packs for codes. Both keep
 * their records in the account's Progress and pay through Wallet. The calendar and the signing get
 * at the streak through progressOf, which first resets one that has run out, so they agree on the
 * day.
 */
#include "standin/areas/SignIn.h"

#include "standin/areas/Wallet.h"
#include "standin/areas/rewards.h"

namespace parlour::standin {
namespace {

using enum Currency;

// Unlike other refusals it has `data`, without which the client stays silent.
HttpAnswer codeRefusal(const std::string& message) {
  return {200, Json::object({{"code", 1}, {"message", message}, {"data", Json::object()}}).dump()};
}

}  // namespace

SignIn::SignIn(Standin& owner)
    : Area(owner),
      days{{{{Gold, 1000}}}, {{{MatchTicket, 2}}}, {{{Gold, 3000}}}, {{{RoomCard, 2}}},
           {{{Gold, 5000}}}, {.props = {{11, 1}}}, {{{Gold, 18888}}}},
      codes{{"QINGHE88", {{{{Gold, 8888}}}, "兑换成功，获得金豆x8888"}},
            {"HAOYUN66", {{{{RoomCard, 6}}, {{10, 1}}}, "兑换成功，获得房卡x6、青铜宝箱x1"}}} {
  http.on("member-signed/show", [this](const HttpCall& call) { return calendarOf(call.account()); });
  http.on("member-signed/signed", [this](const HttpCall& call) { return sign(call.account()); });
  http.on("gift-pack-code/use-gift-pack",
          [this](const HttpCall& call) { return redeem(call.account(), call.text("serial_number")); });
}

SignIn::Progress& SignIn::progressOf(Account& account) const {
  Progress& progress = account.state<Progress>();
  const bool signedToday = progress.lastSignedOn == today();
  const bool missedADay = progress.lastSignedOn < today() - 1;  // never signed counts as missed
  // A full streak survives the day it was completed, so the calendar still shows 7, and drops to 0
  // on the next. Someone who signed yesterday with a streak of 3 keeps it.
  if (!signedToday && (missedADay || progress.streak >= std::ssize(days))) progress.streak = 0;
  return progress;
}

Json SignIn::calendarOf(Account& account) const {
  Json list = Json::object();
  for (const Reward& reward : days) {
    // The calendar has room for one item a day, so it shows the first entry of the reward.
    Json entry = rewardList(reward)[0];
    entry.set("reward_num", entry["num"].integer());
    list.set(fmt::format("day_{}", list.size() + 1), Json::array({entry}));
  }
  const Progress& progress = progressOf(account);
  return Json::object(
      {{"day", progress.streak}, {"is_signed", progress.lastSignedOn == today()}, {"reward_list", list}});
}

Json SignIn::sign(Account& account) {
  Progress& progress = progressOf(account);
  if (progress.lastSignedOn == today()) throw Refusal("今天已经签到过了");
  progress.lastSignedOn = today();
  // The streak counts the days signed and so is also the index of the next reward: at 2 it pays
  // the third day's 3000 gold and becomes 3. The reset in progressOf keeps it below 7, without
  // which at would throw.
  standin.area<Wallet>().pay(account, days.at(progress.streak++));
  return calendarOf(account);
}

HttpAnswer SignIn::redeem(Account& account, const std::string& code) {
  const auto gift = codes.find(code);
  if (gift == codes.end()) return codeRefusal("兑换码不存在或已过期");
  // The insertion is both test and record, so each account can use a code once. Unknown codes are
  // turned away before it and leave no trace.
  if (!account.state<Progress>().codesUsed.insert(code).second) return codeRefusal("您已经兑换过这个礼包了");
  standin.area<Wallet>().pay(account, gift->second.reward);
  return Json::object({{"reward", gift->second.text}});
}

STANDIN_AREA(SignIn);

}  // namespace parlour::standin
