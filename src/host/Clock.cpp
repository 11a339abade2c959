#include "host/Clock.h"

#include <algorithm>

namespace parlour::host {

namespace {
// Timestamps come from peers too; beyond the year 9999 no calendar function need cope.
constexpr std::int64_t kLatestTimestamp = 253'402'000'000;
}  // namespace

std::int64_t Clock::seconds() const {
  return std::chrono::floor<std::chrono::seconds>(now().time_since_epoch()).count();
}

std::int64_t Clock::milliseconds() const {
  return std::chrono::floor<std::chrono::milliseconds>(now().time_since_epoch()).count();
}

std::tm Clock::localTime(std::int64_t timestamp) const {
  timestamp = std::clamp<std::int64_t>(timestamp, 0, kLatestTimestamp);
  const std::time_t shifted = timestamp + utcOffset(timestamp).count();
  std::tm local{};
  gmtime_r(&shifted, &local);
  return local;
}

std::int64_t Clock::timestampOf(std::tm local) const {
  // The offset depends on the moment being sought, so a first guess finds the right side of a clock change.
  const std::int64_t asUtc = timegm(&local);
  return asUtc - utcOffset(asUtc - utcOffset(asUtc).count()).count();
}

}  // namespace parlour::host
