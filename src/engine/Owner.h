#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <utility>

namespace parlour {

// Answers whether an owner is still there, for as long as anybody asks.
class Lifetime {
 public:
  Lifetime() = default;
  bool alive() const { return alive_ && *alive_; }
  bool operator==(const Lifetime&) const = default;

 private:
  friend class Owner;
  explicit Lifetime(std::shared_ptr<const bool> alive) : alive_(std::move(alive)) {}

  std::shared_ptr<const bool> alive_;
};

// Something that callbacks belong to and handles point at: a node, a service, a data object. Its life ends when it is
// destroyed or, for a node, as soon as it is removed for good.
class Owner {
 public:
  Owner() = default;
  Owner(const Owner&) = delete;
  Owner& operator=(const Owner&) = delete;
  virtual ~Owner() { endLife(); }

  Lifetime lifetime() const { return Lifetime(alive_); }
  bool alive() const { return *alive_; }

 protected:
  void endLife() { *alive_ = false; }

 private:
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// A pointer that reads as empty once the life of its target has ended. Using an empty one throws.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : target_(target), lifetime_(target ? target->lifetime() : Lifetime()) {}
  // For an interface that is no Owner itself but lives as long as one.
  Handle(T* target, Lifetime lifetime) : target_(target), lifetime_(std::move(lifetime)) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other)
      : target_(other.get()), lifetime_(other.lifetime()) {}

  T* get() const { return lifetime_.alive() ? target_ : nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!get()) throw std::logic_error("use of an empty handle");
    return *target_;
  }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Handle& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }
  bool operator==(std::nullptr_t) const { return !get(); }

  const Lifetime& lifetime() const { return lifetime_; }
  void reset() { *this = {}; }

 private:
  T* target_ = nullptr;
  Lifetime lifetime_;
};

// Wraps a callback so that it does nothing once its owner has gone.
template <class Function>
auto guarded(const Owner* owner, Function function) {
  return [lifetime = owner->lifetime(), function = std::move(function)](auto&&... arguments) mutable {
    if (lifetime.alive()) function(std::forward<decltype(arguments)>(arguments)...);
  };
}

}  // namespace parlour
