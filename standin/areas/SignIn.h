#pragma once

#include <set>

#include "standin/Standin.h"

namespace parlour::standin {

// The seven-day sign-in, and the gift codes. Each player can redeem each code once.
class SignIn : public Area {
 public:
  struct Progress {
    int streak = 0;  // days in a row, until yesterday or today
    std::optional<Day> lastSignedOn = {};
    std::set<std::string> codesUsed = {};
  };

  struct GiftCode {
    Reward reward;
    std::string text;
  };

  explicit SignIn(Standin& owner);

  std::vector<Reward> days;  // one currency or one prop each
  std::map<std::string, GiftCode> codes;

 private:
  Day today() const { return standin.today(); }
  // A finished cycle begins again on the next day, and any cycle after a day without a sign-in.
  Progress& progressOf(Account& account) const;
  Json calendarOf(Account& account) const;
  Json sign(Account& account);
  HttpAnswer redeem(Account& account, const std::string& code);
};

}  // namespace parlour::standin
