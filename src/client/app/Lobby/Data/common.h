#pragma once

// What the data objects share in making requests and in turning replies into plain records.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "client/model/GlobalUserItem.h"
#include "client/routes/Common.h"
#include "client/routes/NetMessage.h"
#include "engine/Checked.h"
#include "engine/Json.h"

namespace parlour {

// A request whose `dwUserID` names the user.
template <class Request>
Request fromUser() {
  Request request;
  request.set_dwuserid(GlobalUserItem->dwUserID);
  return request;
}

// A copy of a list, each element passed through `convert`.
template <class List, class Convert = std::identity>
auto toVector(const List& list, Convert convert = {}) {
  std::vector<std::remove_cvref_t<decltype(convert(*std::begin(list)))>> copy;
  for (const auto& element : list) copy.push_back(convert(element));
  return copy;
}

// The whole numbers of a comma list. Empty fields are dropped, and one that is no number keeps its place as 0.
std::vector<std::int64_t> commaNumbers(std::string_view list);

// Types and amounts paired by position, as far as both lists reach.
template <class Types, class Amounts>
std::vector<RewardEntry> pairRewards(const Types& types, const Amounts& amounts) {
  std::vector<RewardEntry> rewards;
  for (int i = 0; hasIndex(types, i) && hasIndex(amounts, i); ++i) {
    rewards.push_back({static_cast<int>(valueAt(types, i)), valueAt(amounts, i)});
  }
  return rewards;
}

// The same without the positions whose type or amount is 0.
template <class Types, class Amounts>
std::vector<RewardEntry> realRewards(const Types& types, const Amounts& amounts) {
  auto rewards = pairRewards(types, amounts);
  std::erase_if(rewards, [](const RewardEntry& reward) { return reward.id == 0 || reward.num == 0; });
  return rewards;
}

// Orders entries of the HTTP API by the number value of their `sort`, highest first.
void sortByPriority(std::vector<Json>& entries);

// Names a field of a message and, for one that holds messages, the fields to take from those.
struct FieldDescription {
  std::string name;
  std::vector<FieldDescription> fields = {};
};

// Copies the described fields of any message into a plain record. Absent and unknown fields are left out.
Json checkMessage(const NetMessage& message, const std::vector<FieldDescription>& fields);

}  // namespace parlour
