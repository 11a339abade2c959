#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace parlour {

// A source of chance that repeats itself for a seed, on every platform (SplitMix64). Not for ids or keys.
class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : state_(seed) {}

  std::uint64_t next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
  }

  // A whole number from `low` to `high`, both included.
  int between(int low, int high) {
    if (high <= low) return low;
    const auto choices = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(next() % choices));
  }

  float real(float low = 0, float high = 1) { return low + (high - low) * static_cast<float>(next() >> 40) * 0x1p-24f; }
  bool chance(float probability) { return real() < probability; }

  // The list must not be empty.
  template <class List>
  auto& pick(List& list) {
    return *std::next(std::begin(list), between(0, static_cast<int>(std::size(list)) - 1));
  }

  template <class List>
  void shuffle(List& list) {
    for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last) {
      std::swap(list[last], list[between(0, last)]);
    }
  }

 private:
  std::uint64_t state_;
};

}  // namespace parlour
