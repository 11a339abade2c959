#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace parlour {

// Lets steps that answer by callback be written one below the other:
//
//   Coroutine<int> total() {
//     const int first = co_await yield<int>([](auto resume) { askServer(resume); });
//     co_return first + 1;
//   }
//   co(total(), [](int sum) { ... });
//
// A `co_yield` of a value ends the run with it, as `co_return` does. An exception ends the run without a report.
template <class Result>
class Coroutine {
 public:
  using Completion = std::function<void(Result)>;

  // The frame lives for as long as someone holds a continuation, so an abandoned run leaks nothing.
  struct promise_type {
    std::weak_ptr<void> frame;
    Completion completion;

    Coroutine get_return_object() {
      using Handle = std::coroutine_handle<promise_type>;
      std::shared_ptr<void> owner(Handle::from_promise(*this).address(),
                                  [](void* address) { Handle::from_address(address).destroy(); });
      frame = owner;
      return Coroutine(std::move(owner));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always yield_value(Result result) {
      return_value(std::move(result));
      return {};
    }
    void return_value(Result result) {
      if (completion) completion(std::move(result));
    }
    void unhandled_exception() noexcept {}
  };

  friend void co(Coroutine coroutine, Completion completion = {}) {
    const auto handle = std::coroutine_handle<promise_type>::from_address(coroutine.frame_.get());
    handle.promise().completion = std::move(completion);
    handle.resume();
  }

 private:
  explicit Coroutine(std::shared_ptr<void> frame) : frame_(std::move(frame)) {}

  std::shared_ptr<void> frame_;
};

// Awaited in a `Coroutine`: calls the step with a continuation, whose argument becomes the result of the wait.
template <class T>
class yield {
 public:
  using Continuation = std::function<void(T)>;

  explicit yield(std::function<void(Continuation)> step) : step_(std::move(step)) {}

  bool await_ready() const { return false; }

  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> handle) {
    const auto step = std::move(step_);  // a step that answers at once destroys this object
    auto frame = std::make_shared<std::shared_ptr<void>>(handle.promise().frame.lock());
    step([this, handle, frame](T value) {
      const auto alive = std::exchange(*frame, nullptr);  // only the first answer counts
      if (!alive) return;
      value_ = std::move(value);
      handle.resume();
    });
  }

  T await_resume() { return std::move(*value_); }

 private:
  std::function<void(Continuation)> step_;
  std::optional<T> value_;
};

}  // namespace parlour
