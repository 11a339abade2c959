#pragma once

#include <stdexcept>
#include <utility>

namespace parlour {

// The name under which the one instance of a long-lived service is reached:
//
//   inline constexpr Service<Dispatcher> GDispatcher;   // beside the class
//   Service<Dispatcher>::Instance dispatcher_;          // in whoever owns it
//   GDispatcher->dispatch(...);                         // anywhere
template <class T>
class Service {
 public:
  // Makes an object the service for as long as the binding lives.
  class Binding {
   public:
    explicit Binding(T& service) : previous_(std::exchange(current_, &service)) {}
    Binding(const Binding&) = delete;
    Binding& operator=(const Binding&) = delete;
    ~Binding() { current_ = previous_; }

   private:
    T* previous_;
  };

  // Owns the service. The name answers from the end of the service's constructor to the start of its destructor.
  class Instance {
   public:
    template <class... Arguments>
    explicit Instance(Arguments&&... arguments) : service_(std::forward<Arguments>(arguments)...) {}
    T* operator->() { return &service_; }
    T& operator*() { return service_; }

   private:
    T service_;
    Binding binding_{service_};
  };

  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!current_) throw std::logic_error("use of a service that is not running");
    return *current_;
  }
  explicit operator bool() const { return current_ != nullptr; }

 private:
  static inline T* current_ = nullptr;
};

}  // namespace parlour
