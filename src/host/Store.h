#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace parlour::host {

// The key-value store that keeps the player's choices between runs. A value is safe on disk once `flush` returns;
// the host also flushes at the end of every frame.
class Store {
 public:
  virtual ~Store() = default;

  virtual std::optional<std::string> find(std::string_view key) const = 0;
  virtual void setString(std::string_view key, std::string_view value) = 0;
  virtual void remove(std::string_view key) = 0;
  virtual void flush() = 0;

  // An absent value, or one of another type, reads as the fallback.
  std::string getString(std::string_view key, std::string_view fallback = {}) const;
  bool getBool(std::string_view key, bool fallback = false) const;
  std::int64_t getInteger(std::string_view key, std::int64_t fallback = 0) const;
  void setBool(std::string_view key, bool value);
  void setInteger(std::string_view key, std::int64_t value);
};

// Keeps passwords and tokens, never in the clear. A change is on disk when the call returns.
class Secrets {
 public:
  virtual ~Secrets() = default;

  // Nothing when the secret is absent or can no longer be decrypted.
  virtual std::optional<std::string> get(std::string_view name) const = 0;
  virtual void set(std::string_view name, std::string_view secret) = 0;
  virtual void remove(std::string_view name) = 0;
};

}  // namespace parlour::host
