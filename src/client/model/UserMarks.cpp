/*
 * Stores the time of each user's daily actions and compares its date with today's to tell whether
 * an action is still due.
 */
#include "client/model/UserMarks.h"

#include <array>

#include "client/Utils.h"
#include "client/model/GlobalUserItem.h"
#include "client/services.h"
#include "host/Settings.h"

namespace parlour::UserMarks {
namespace {

constexpr const char* kBindingKey = "isBingdingAccount";

std::string keyOf(Daily action) {
  // In the order of `Daily`, whose value is the index: user 42 and Pay give "42everyDayPay".
  constexpr std::array kNames = {"everyDayCheck", "everyDayPay", "everyDayShare", "everyDayTable",
                                 "everyDayNoAdNotice"};
  return std::to_string(GlobalUserItem->dwUserID) + kNames.at(static_cast<std::size_t>(action));
}

void mark(Daily action, bool happened) {
  // "nil" parses as no number, so `todayCheck` takes a withdrawn mark for one never set.
  GHost->store.setString(keyOf(action), happened ? std::to_string(GHost->clock.seconds()) : "nil");
  GHost->store.flush();
}

}  // namespace

bool todayCheck(Daily action) {
  const auto marked = host::parseInteger(GHost->store.getString(keyOf(action)));
  return !marked || Utils::formatTime("%F", *marked) != Utils::formatTime("%F", GHost->clock.seconds());
}

void setTodayFirstAction(Daily action) {
  // A repeat on the same day skips the write and the flush.
  if (todayCheck(action)) mark(action, true);
}

void setTodayNoAdNotice(bool suppressed) { mark(Daily::NoAdNotice, suppressed); }

void setBindingAccount(bool bound) { GHost->store.setBool(kBindingKey, bound); }

bool getBindingAccount() { return GHost->store.getBool(kBindingKey); }

}  // namespace parlour::UserMarks
