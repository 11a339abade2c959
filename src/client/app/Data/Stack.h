/*
 * A last-in, first-out store over a vector, with no size limit. pop is built on top, which returns
 * a copy, so both give nullopt on an empty stack and T has to be copyable.
 */
#pragma once

#include <fmt/format.h>

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Log.h"

namespace parlour {

// A stack that may be asked for its top when it is empty.
template <class T>
class Stack {
 public:
  void push(T value) { values_.push_back(std::move(value)); }

  std::optional<T> pop() {
    auto value = top();
    if (value) values_.pop_back();
    return value;
  }

  std::optional<T> top() const { return isEmpty() ? std::nullopt : std::optional(values_.back()); }

  void clear() { values_.clear(); }
  bool isEmpty() const { return values_.empty(); }
  std::size_t size() const { return values_.size(); }

  void printElement() const {
    // Runs from the top down: after pushing 1, 2 and 3 it logs {3, 2, 1}.
    if (!isEmpty()) logInfo("{{{}}}", fmt::join(values_.rbegin(), values_.rend(), ", "));
  }

 private:
  std::vector<T> values_;
};

}  // namespace parlour
