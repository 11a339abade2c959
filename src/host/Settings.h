#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace parlour::host {

// The whole text must be the value: "true", "false", "1" or "0"; a decimal number.
std::optional<bool> parseBool(std::string_view text);
std::optional<std::int64_t> parseInteger(std::string_view text);

// Says in one line what is wrong with a setting. It never quotes the value, which may be a key.
struct SettingError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The names that `--set` and a settings file may use. Whoever owns a variable declares it here; its value at that
// moment is the default, and it must outlive the last `set`.
class Settings {
 public:
  // Stores the text in the setting's variable, or returns false when it is no value for it.
  using Parser = std::function<bool(std::string_view text)>;

  void declare(std::string name, bool& variable, std::string help);
  void declare(std::string name, int& variable, std::string help);
  void declare(std::string name, std::string& variable, std::string help);
  // For a number whose default depends on other settings.
  void declare(std::string name, std::optional<int>& variable, std::string help);
  // For any other type; `expected` completes "must be ...".
  void declare(std::string name, Parser parser, std::string expected, std::string defaultText, std::string help);

  // These throw `SettingError`.
  void set(std::string_view name, std::string_view value);
  void assign(std::string_view nameEqualsValue);
  // One NAME=VALUE to a line; blank lines and lines that begin with "#" are skipped.
  void load(const std::string& path);

  // One line for each setting with its default, for `--help`.
  std::string describe() const;

 private:
  struct Setting {
    Parser parser;
    std::string expected, defaultText, help;
  };

  std::map<std::string, Setting, std::less<>> settings_;
};

}  // namespace parlour::host
