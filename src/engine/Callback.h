#pragma once

#include <functional>
#include <memory>

#include "engine/Log.h"

namespace parlour {

// A node's slot for one handler. The handler may replace itself while it runs, an exception stops at it, and a clone
// of the node starts with the slot empty.
template <class... Arguments>
class Callback {
 public:
  using Function = std::function<void(Arguments...)>;

  Callback() = default;
  Callback(const Callback&) {}
  Callback& operator=(const Callback&) = delete;
  Callback& operator=(Function function) {
    function_ = function ? std::make_shared<Function>(std::move(function)) : nullptr;
    return *this;
  }

  explicit operator bool() const { return function_ != nullptr; }
  void operator()(Arguments... arguments) const {
    if (const auto running = function_) runProtected("a handler", [&] { (*running)(arguments...); });
  }

 private:
  std::shared_ptr<Function> function_;
};

}  // namespace parlour
