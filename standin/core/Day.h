#pragma once

#include <compare>
#include <optional>

namespace parlour::standin {

// A day of the calendar by the local time of the stand-in's clock (`Standin::today`), the day that the client reads.
struct Day {
  int sinceEpoch = 0;  // days since 1 January 1970

  friend auto operator<=>(const Day&, const Day&) = default;
  Day operator-(int days) const { return {sinceEpoch - days}; }
};

// What holds for one day and begins again from `fresh` on another.
//
//   Daily<int> spins;
//   ++spins.on(standin.today());
template <class T>
struct Daily {
  // The value of the day given, begun again when the last day asked for was another. Until the first, the day given
  // takes it as it stands.
  T& on(Day today) {
    if (day && *day != today) value = fresh;
    day = today;
    return value;
  }

  T fresh = {};
  T value = fresh;
  std::optional<Day> day = {};  // of `value`
};

}  // namespace parlour::standin
