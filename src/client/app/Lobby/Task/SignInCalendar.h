#pragma once

#include <functional>
#include <string>

#include "engine/Json.h"
#include "engine/Owner.h"

namespace parlour::activities {

// Where a player stands in the seven-day sign-in cycle, and the two requests that tell. A reply that is refused or
// incomplete is dropped without a word.
struct SignInCalendar {
  using Callback = std::function<void(const SignInCalendar&)>;
  static constexpr int kDays = 7;

  static void request(const Owner* owner, Callback onState);
  // Shows the day's reward before it calls back, and asks for the new balances after. Nothing locks the popup
  // meanwhile, so both happen even if the owner has gone.
  static void signIn(const Owner* owner, Callback onSigned);

  // Days count from 1. Null for a day that the cycle does not have.
  const Json& rewardOf(int number) const;
  // Of the days that the popups have a place for.
  int dayCount() const;
  std::string streakText() const;

  int day = 0;  // signed in a row
  bool signedToday = false;
  Json rewardList;
};

}  // namespace parlour::activities
