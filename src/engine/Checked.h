#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>
#include <type_traits>

// A number from a peer is never used as an index, count or divisor except through these. They take standard
// containers, arrays and repeated message fields alike.
namespace parlour {

template <class List>
constexpr bool hasIndex(const List& list, std::int64_t index) {
  return index >= 0 && index < std::ssize(list);
}

// The element, or null when the index is outside the list.
template <class List>
constexpr auto* elementAt(List& list, std::int64_t index) {
  return hasIndex(list, index) ? &*std::next(std::begin(list), index) : nullptr;
}

// A copy of the element, or the fallback when the index is outside the list.
template <class List>
constexpr auto valueAt(const List& list, std::int64_t index,
                       std::remove_cvref_t<decltype(*std::begin(list))> fallback = {}) {
  return hasIndex(list, index) ? *std::next(std::begin(list), index) : fallback;
}

// A claimed number of elements, cut to those that exist.
template <class List>
constexpr int countWithin(const List& list, std::int64_t count) {
  return static_cast<int>(std::clamp<std::int64_t>(count, 0, std::ssize(list)));
}

constexpr double divideOr(double dividend, double divisor, double fallback = 0) {
  return divisor == 0 ? fallback : dividend / divisor;
}

// A sum of amounts that stops at the ends of the range instead of overflowing.
constexpr std::int64_t saturatedSum(std::int64_t a, std::int64_t b) {
  std::int64_t sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

// The whole part of a number, cut to the range of the result; 0 for what is not a number.
template <class Integer>
constexpr Integer saturatedCast(double value) {
  using Limits = std::numeric_limits<Integer>;
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  return value == value ? static_cast<Integer>(value) : 0;
}

}  // namespace parlour
