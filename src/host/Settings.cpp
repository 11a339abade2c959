/*
 * Maps setting names to parsers that write straight into variables owned elsewhere. The typed
 * `declare` overloads build a parser and the default's text, and all end in the general one.
 * Values come in through `set`; `assign` splits a NAME=VALUE text for it, and `load` feeds
 * `assign` line by line. Each failure surfaces as a `SettingError`, to which `load` adds the place
 * in the file.
 */
#include "host/Settings.h"

#include <fmt/core.h>

#include <charconv>
#include <sstream>
#include <utility>

#include "engine/Log.h"
#include "host/Files.h"

namespace parlour::host {

namespace {

// Strips blanks at both ends only; "\r" is among them so that files with Windows line ends work.
// In " a b\r" the first kept index is 1 and the last 3, so 3 characters remain: "a b".
std::string_view trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r";
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Editors on some systems begin a text file with this mark; it is no part of the first name.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Serves both `int` and `std::optional<int>`, since either accepts an assigned int. The parser
// holds a reference, so the variable must outlive it.
template <class Variable>
Settings::Parser integerParser(Variable& variable) {
  return [&variable](std::string_view text) {
    const auto number = parseInteger(text);
    // The number is parsed in 64 bits first, so 3000000000 is refused here rather than cut down to
    // an int.
    if (!number || !std::in_range<int>(*number)) return false;
    variable = static_cast<int>(*number);
    return true;
  };
}

}  // namespace

std::optional<bool> parseBool(std::string_view text) {
  if (text == "true" || text == "1") return true;
  if (text == "false" || text == "0") return false;
  return std::nullopt;
}

// `from_chars` skips no blanks and takes no plus sign, so " 5" and "+5" yield nothing.
std::optional<std::int64_t> parseInteger(std::string_view text) {
  std::int64_t number = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // Stopping before the end means trailing text, as in "12x"; numbers beyond 64 bits set the
  // error.
  if (error != std::errc() || stop != end) return std::nullopt;
  return number;
}

void Settings::declare(std::string name, bool& variable, std::string help) {
  const auto parser = [&variable](std::string_view text) {
    const auto truth = parseBool(text);
    // The variable keeps its value when the text is refused.
    if (truth) variable = *truth;
    return truth.has_value();
  };
  declare(std::move(name), parser, "true or false", variable ? "true" : "false", std::move(help));
}

void Settings::declare(std::string name, int& variable, std::string help) {
  declare(std::move(name), integerParser(variable), "a whole number", std::to_string(variable), std::move(help));
}

void Settings::declare(std::string name, std::optional<int>& variable, std::string help) {
  // An unset number has an empty default text, which `describe` leaves out.
  declare(std::move(name), integerParser(variable), "a whole number", variable ? std::to_string(*variable) : "",
          std::move(help));
}

void Settings::declare(std::string name, std::string& variable, std::string help) {
  const auto parser = [&variable](std::string_view text) {
    variable = text;
    return true;
  };
  declare(std::move(name), parser, "text", variable, std::move(help));
}

// Declaring a name again replaces the earlier entry, parser included.
void Settings::declare(std::string name, Parser parser, std::string expected, std::string defaultText,
                       std::string help) {
  settings_[std::move(name)] = {std::move(parser), std::move(expected), std::move(defaultText), std::move(help)};
}

void Settings::set(std::string_view name, std::string_view value) {
  const auto found = settings_.find(name);
  if (found == settings_.end()) throw SettingError(fmt::format("there is no setting \"{}\"", loggable(name)));
  if (!found->second.parser(value)) throw SettingError(fmt::format("{} must be {}", name, found->second.expected));
}

void Settings::assign(std::string_view nameEqualsValue) {
  // Splits at the first equals sign, so a value may contain more of them: "a=b=c" sets a to "b=c".
  const auto equals = nameEqualsValue.find('=');
  if (equals == std::string_view::npos) throw SettingError("a setting is written NAME=VALUE");
  set(trimmed(nameEqualsValue.substr(0, equals)), trimmed(nameEqualsValue.substr(equals + 1)));
}

// Settings apply as their lines are read, so those above a bad line stay in force when this
// throws. A name given twice ends with the later value.
void Settings::load(const std::string& path) {
  const auto text = readFile(path);
  if (!text) throw SettingError(fmt::format("cannot read {}", path));
  std::istringstream lines(text->starts_with(kByteOrderMark) ? text->substr(kByteOrderMark.size()) : *text);
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    // Counted before the skip below, so that the reported number matches what an editor shows.
    ++number;
    // Blanks may precede the "#", but one that follows a value belongs to that value.
    if (trimmed(line).empty() || trimmed(line).starts_with('#')) continue;
    try {
      assign(line);
    } catch (const SettingError& error) {
      throw SettingError(fmt::format("{}:{}: {}", path, number, error.what()));
    }
  }
}

std::string Settings::describe() const {
  std::string lines;
  // The map keeps its names sorted, so the listing is too.
  for (const auto& [name, setting] : settings_) {
    const std::string shownDefault = setting.defaultText.empty() ? "" : fmt::format(" [{}]", setting.defaultText);
    lines += fmt::format("  {:<28}{}{}\n", name, setting.help, shownDefault);
  }
  return lines;
}

}  // namespace parlour::host
