#pragma once

#include <any>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "standin/core/Day.h"

namespace parlour::standin {

using UserId = std::uint32_t;

// The numbers are those of the protocol.
enum class Currency { RoomCard = 1, MatchTicket = 2, CallTicket = 3, ZoBean = 4, Diamond = 5, Gold = 6 };

// Something given to a player: `Reward{{{Currency::Gold, 500}}, {{10, 1}}}` is 500 gold beans and one of prop 10.
struct Reward {
  std::map<Currency, std::int64_t> currencies = {};
  std::map<int, int> props = {};
};

inline const std::vector<int> kDailyFreeEntries = {3, 3, 3, 3, 3};

// One user of the platform, a person's or a bot's. It stays at its address for the whole run, so callbacks may keep it.
struct Account {
  UserId id = 0;
  std::string nickName;
  std::string head;  // a URL, or the number of a built-in head
  int gender = 1;
  bool isBot = false;
  bool isNew = false;  // true for the logon that registers the account
  std::string mobile;  // the bound phone number, if any
  std::int64_t createdAt = 0;

  std::int64_t gold = 0;
  std::int64_t roomCards = 0;
  std::int64_t matchTickets = 0;
  std::int64_t callTickets = 0;
  std::int64_t zoBeans = 0;
  std::int64_t diamonds = 0;
  std::map<int, int> props;  // the backpack: count by prop id

  std::uint32_t wins = 0, losses = 0, draws = 0, experience = 0;
  // The free entries left for the matches whose limit id is the position + 1. A new day gives each match its daily
  // free entries again.
  Daily<std::vector<int>> freeEntries{.fresh = kDailyFreeEntries};
  int reliefsLeft = 3;
  int guideStep = 0;

  std::string gamePassword;  // told at each logon, asked for by the game servers
  int lockServerId = 0;      // the game server that holds a seat for this user
  int lockKind = 0;

  std::int64_t& balance(Currency currency);
  // Takes the amount and returns true, or takes nothing when the balance does not cover it.
  bool spend(Currency currency, std::int64_t amount);
  bool useProp(int propId, int count = 1);
  void grant(const Reward& reward);

  // What an area keeps for each account, made on first use: `account.state<Mailbox>().mails`.
  template <class State>
  State& state() {
    std::any& slot = states_[typeid(State)];
    return slot.has_value() ? std::any_cast<State&>(slot) : slot.emplace<State>();
  }

 private:
  std::map<std::type_index, std::any> states_;
};

// Every account. The first person to log on, by whatever means, becomes `player()`, which exists from the start so
// that a test can prepare it.
class Accounts {
 public:
  explicit Accounts(std::int64_t now);

  Account& player() { return accounts_.front(); }
  // The regulars who fill tables and leaderboards, richest first.
  const std::vector<Account*>& bots() const { return bots_; }
  Account* find(UserId id);
  Account* findByMobile(const std::string& mobile);
  // The account of an identity such as "guest:42", opened if this is its first logon.
  Account& identify(const std::string& identity);

 private:
  Account& openPersonal();
  void openBots();

  std::int64_t now_;
  std::deque<Account> accounts_;
  std::vector<Account*> bots_;
  std::map<std::string, Account*> identities_;
};

}  // namespace parlour::standin
