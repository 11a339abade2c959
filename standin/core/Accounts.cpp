/*
 * Creates and finds the accounts, and changes what they own. They live in one deque that only
 * grows at its end, so the pointers in `bots_` and `identities_` stay valid. The constructor opens
 * the first person before the bots, which puts him at the front, where `player()` looks. Later
 * people come after the bots and are numbered by the accounts that are not bots.
 */
#include "standin/core/Accounts.h"

#include <algorithm>

namespace parlour::standin {
namespace {

constexpr UserId kFirstPersonId = 100001;
constexpr UserId kFirstBotId = 200001;
constexpr int kBuiltInHeads = 20;
constexpr std::int64_t kDay = 24 * 60 * 60;

constexpr const char* kBotNames[] = {
    "锦城雀神", "一路长虹", "杠上开花", "清风明月", "川妹子",   "老茶客",   "赣江渔火", "大吉大利",
    "小辣椒",   "海底捞月", "顺风顺水", "竹林听雨", "王炸来了", "快乐农民", "峨眉山月", "好运连连",
    "半盏清茶", "春风十里", "稳如泰山", "巴适得板", "庐山云雾", "金玉满堂", "南山南",   "糖醋排骨",
    "摸鱼高手", "云淡风轻", "滕王阁序", "甜水面",   "三缺一",   "笑口常开", "宽窄巷子", "青城道人",
};

}  // namespace

std::int64_t& Account::balance(Currency currency) {
  switch (currency) {
    case Currency::RoomCard: return roomCards;
    case Currency::MatchTicket: return matchTickets;
    case Currency::CallTicket: return callTickets;
    case Currency::ZoBean: return zoBeans;
    case Currency::Diamond: return diamonds;
    case Currency::Gold: break;
  }
  // Gold is returned after the switch, so that a number outside the enum still yields a valid
  // reference.
  return gold;
}

bool Account::spend(Currency currency, std::int64_t amount) {
  // A negative amount would pass the balance test and then add to the balance, so it is refused.
  // Zero succeeds and takes nothing.
  if (amount < 0 || balance(currency) < amount) return false;
  balance(currency) -= amount;
  return true;
}

bool Account::useProp(int propId, int count) {
  const auto held = props.find(propId);
  // Unlike `spend`, this refuses a count of 0.
  if (count <= 0 || held == props.end() || held->second < count) return false;
  held->second -= count;
  // An entry left at 0 would still be listed when the backpack is sent.
  if (held->second == 0) props.erase(held);
  return true;
}

void Account::grant(const Reward& reward) {
  for (const auto& [currency, amount] : reward.currencies) balance(currency) += amount;
  // `[]` starts a prop that is not yet held at 0, so the first grant creates its entry.
  for (const auto& [propId, count] : reward.props) props[propId] += count;
}

Accounts::Accounts(std::int64_t now) : now_(now) {
  openPersonal().createdAt = now - 30 * kDay;
  openBots();
}

Account* Accounts::find(UserId id) {
  const auto found = std::ranges::find(accounts_, id, &Account::id);
  return found == accounts_.end() ? nullptr : &*found;
}

Account* Accounts::findByMobile(const std::string& mobile) {
  const auto found = std::ranges::find(accounts_, mobile, &Account::mobile);
  // Accounts without a phone hold an empty string, so an empty search would match one of them if
  // it were not ruled out here.
  return mobile.empty() || found == accounts_.end() ? nullptr : &*found;
}

// The first identity takes over the prepared `player()` and is not marked as new. Each later
// unknown one opens an account, and a known one gets the same account again.
Account& Accounts::identify(const std::string& identity) {
  if (const auto known = identities_.find(identity); known != identities_.end()) return *known->second;
  Account& account = identities_.empty() ? player() : openPersonal();
  // Must come before the identity is stored, since it tells the first person from the others by
  // the map still being empty.
  if (!identities_.empty()) account.isNew = true;
  identities_[identity] = &account;
  return account;
}

Account& Accounts::openPersonal() {
  // The number of people so far. With 32 bots and the first person it is 33 - 32 = 1, so the next
  // person gets id 100002 and head 2.
  const auto number = static_cast<UserId>(accounts_.size() - bots_.size());
  Account& account = accounts_.emplace_back();
  account.id = kFirstPersonId + number;
  account.nickName = number == 0 ? "幸运牌友" : "玩家" + std::to_string(account.id);
  account.head = std::to_string(number % kBuiltInHeads + 1);
  account.createdAt = now_;
  account.gold = 58'800;
  account.roomCards = 30;
  account.matchTickets = 120;
  account.callTickets = 36;
  account.zoBeans = 2'680;
  account.diamonds = 50;
  account.props = {{2, 5}, {4, 3}, {5, 5}, {6, 5}, {7, 8}, {8, 3}, {10, 3}, {11, 1}};
  return account;
}

// The order of the names is the order of wealth: each bot has 86% of the gold of the one before,
// 8865400, then 7624244, then 6556849. This keeps `bots()` richest first without sorting.
void Accounts::openBots() {
  std::int64_t gold = 8'865'400;
  for (const char* name : kBotNames) {
    const auto number = static_cast<UserId>(bots_.size());
    Account& bot = accounts_.emplace_back();
    bot.id = kFirstBotId + number;
    bot.nickName = name;
    // Steps of 7 through 20 heads give 3, 10, 17, 4 and so on, and repeat one only after 20 bots.
    bot.head = std::to_string((number * 7 + 2) % kBuiltInHeads + 1);
    bot.gender = number % 3 == 1 ? 0 : 1;
    bot.isBot = true;
    // The arithmetic in the brackets is unsigned. The last of the 32 bots has 400 - 31 * 11 = 59
    // days, but a 38th would go below zero and wrap round.
    bot.createdAt = now_ - (400 - number * 11) * kDay;
    bot.gold = gold;
    bot.wins = 900 - number * 23;
    bot.losses = 700 - number * 13;
    bots_.push_back(&bot);
    gold = gold * 86 / 100;
  }
}

}  // namespace parlour::standin
