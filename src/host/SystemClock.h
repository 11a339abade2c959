/*
 * Takes the time from the system clock and the offset from the C library's time zone rules.
 */
#pragma once

#include "host/Clock.h"

namespace parlour::host {

// The machine's own time and time zone.
class SystemClock : public Clock {
 public:
  std::chrono::system_clock::time_point now() const override { return std::chrono::system_clock::now(); }

  std::chrono::seconds utcOffset(std::int64_t timestamp) const override {
    const std::time_t moment = timestamp;
    std::tm local{};
    // Converting the given moment, not the present one, yields the offset in force then, summer
    // time included.
    localtime_r(&moment, &local);
    return std::chrono::seconds(local.tm_gmtoff);
  }
};

}  // namespace parlour::host
