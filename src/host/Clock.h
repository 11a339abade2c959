#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>

namespace parlour::host {

// The wall clock and the player's time zone. Deadlines and dates come from here; animation runs on frame time.
class Clock {
 public:
  virtual ~Clock() = default;

  virtual std::chrono::system_clock::time_point now() const = 0;
  // How far local time is ahead of UTC at a moment given in seconds since 1970.
  virtual std::chrono::seconds utcOffset(std::int64_t timestamp) const = 0;

  // Since 1970, rounded down.
  std::int64_t seconds() const;
  std::int64_t milliseconds() const;

  // The local calendar date of a timestamp, and back. Fields out of range carry over, as with `mktime`.
  std::tm localTime(std::int64_t timestamp) const;
  std::int64_t timestampOf(std::tm local) const;
};

}  // namespace parlour::host
