#pragma once

// 32-bit operations whose counts may be anything, where the language's own shifts would be undefined.

#include <algorithm>
#include <array>
#include <cstdint>

namespace parlour::bit {

// The 32 bits of a number, the most significant first.
using BitList = std::array<int, 32>;

constexpr std::uint32_t lshift(std::uint32_t value, int count) { return count >= 0 && count < 32 ? value << count : 0; }

constexpr std::uint32_t rshift(std::uint32_t value, int count) { return count < 32 ? value >> std::max(count, 0) : 0; }

// Whether bit k is set, counting from 1 at the least significant end.
constexpr bool test(std::uint32_t value, int k) { return k >= 1 && (value & lshift(1, k - 1)) != 0; }

constexpr BitList d2b(std::uint32_t value) {
  BitList bits{};
  int k = 32;
  for (int& entry : bits) entry = test(value, k--) ? 1 : 0;
  return bits;
}

constexpr std::uint32_t b2d(const BitList& bits) {
  std::uint32_t value = 0;
  for (const int entry : bits) value = value << 1 | (entry == 1 ? 1U : 0U);
  return value;
}

}  // namespace parlour::bit
