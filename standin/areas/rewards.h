#pragma once

// The forms in which the servers write rewards and lists.

#include <fmt/format.h>

#include <string>

#include "engine/Json.h"
#include "standin/core/Accounts.h"

namespace parlour::standin {

inline constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;

template <class List>
std::string commaList(const List& numbers) {
  return fmt::format("{}", fmt::join(numbers, ","));
}

// The HTTP API's list of {currency_type_id or prop_type_id, num}.
inline Json rewardList(const Reward& reward) {
  Json list = Json::array();
  for (const auto& [currency, amount] : reward.currencies) {
    list.push(Json::object({{"currency_type_id", static_cast<int>(currency)}, {"num", amount}}));
  }
  for (const auto& [prop, count] : reward.props) list.push(Json::object({{"prop_type_id", prop}, {"num", count}}));
  return list;
}

inline int gamesPlayed(const Account& account) {
  return static_cast<int>(account.wins + account.losses + account.draws);
}

}  // namespace parlour::standin
