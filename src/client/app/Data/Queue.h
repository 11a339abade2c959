#pragma once

#include <fmt/format.h>

#include <cstddef>
#include <deque>
#include <optional>
#include <utility>

#include "engine/Log.h"

namespace parlour {

// A bounded queue. Like a ring that keeps one slot free, it holds one value fewer than its capacity.
template <class T>
class Queue {
 public:
  explicit Queue(std::size_t capacity) : capacity_(capacity) {}

  // A full queue drops the value.
  void enQueue(T value) {
    if (values_.size() + 1 < capacity_) values_.push_back(std::move(value));
  }

  std::optional<T> deQueue() {
    if (values_.empty()) return std::nullopt;
    T oldest = std::move(values_.front());
    values_.pop_front();
    return oldest;
  }

  void clear() { values_.clear(); }
  bool isEmpty() const { return values_.empty(); }
  std::size_t size() const { return values_.size(); }

  void printElement() const {
    if (!isEmpty()) logInfo("{{{}}}", fmt::join(values_, ","));
  }

 private:
  std::size_t capacity_;
  std::deque<T> values_;
};

}  // namespace parlour
