/*
 * Parses, reads, changes and writes JSON values. `parse` leaves the syntax to nlohmann and copies
 * its document into the variant that `Json` holds. Reading rests on `items` and `members`, which
 * give a shared empty list for values of another kind, so a chain of look-ups through missing
 * parts ends at one shared null instead of failing. `dump` walks the tree again and borrows
 * nlohmann only for texts and fractional numbers.
 */
#include "engine/Json.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/Checked.h"

namespace parlour {
namespace {

using Document = nlohmann::ordered_json;

// Deeper than any of our data, and shallow enough for the stack.
constexpr int kMaxDepth = 128;

// Thrown out of the parser's callback to stop it, and caught in `parse`.
struct TooDeep {};

// Static, so that the look-ups can return a reference to it that stays valid.
const Json& null() {
  static const Json value;
  return value;
}

// The whole text must be the number: "12px", " 12" and an empty text give nothing. `from_chars`
// accepts "inf" and "nan" as doubles, which the check for finiteness turns away.
template <class Number>
std::optional<Number> parseNumber(const std::string& text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
  return number;
}

Json fromDocument(const Document& document) {
  if (document.is_boolean()) return document.get<bool>();
  if (document.is_string()) return document.get<std::string>();
  if (document.is_number()) {
    const auto number = document.get<double>();
    // The parser also yields unsigned numbers. From 2^63 on they do not fit the signed type and
    // are kept as doubles.
    return document.is_number_float() || number >= 0x1p63 ? Json(number) : Json(document.get<std::int64_t>());
  }
  if (document.is_array()) {
    Json::Array items;
    for (const Document& item : document) items.push_back(fromDocument(item));
    return Json::array(std::move(items));
  }
  if (document.is_object()) {
    Json::Object members;
    for (const auto& [key, member] : document.items()) members.emplace_back(key, fromDocument(member));
    return Json::object(std::move(members));
  }
  return {};
}

// Replaces invalid UTF-8, where the default handler would throw.
std::string dumpScalar(const Document& scalar) {
  return scalar.dump(-1, ' ', false, Document::error_handler_t::replace);
}

}  // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : value_(value) {}
Json::Json(std::int64_t value) : value_(value) {}
Json::Json(double value) : value_(value) {}
Json::Json(std::string value) : value_(std::move(value)) {}
Json::Json(std::string_view value) : value_(std::string(value)) {}
Json::Json(const char* value) : value_(std::string(value)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

// Through a temporary, because the source may be a member of the target: `reply = reply["data"]`.
Json& Json::operator=(const Json& other) { return *this = Json(other); }

Json& Json::operator=(Json&& other) noexcept {
  // Emptied into a local first, because assigning to `value_` destroys the old content, and
  // `other` may live inside it.
  auto value = std::move(other.value_);
  value_ = std::move(value);
  return *this;
}

Json Json::array(Array items) {
  Json json;
  json.value_ = std::move(items);
  return json;
}

Json Json::object(Object members) {
  Json json;
  json.value_ = std::move(members);
  return json;
}

std::optional<Json> Json::parse(std::string_view text) {
  // `fromDocument` and `dump` call themselves for each level, so the depth is limited while
  // parsing, before either runs. Returning true keeps the parsed value.
  const auto limitDepth = [](int depth, Document::parse_event_t, Document&) {
    if (depth > kMaxDepth) throw TooDeep{};
    return true;
  };
  try {
    return fromDocument(Document::parse(text, limitDepth));
  } catch (const Document::exception&) {
    return std::nullopt;
  } catch (const TooDeep&) {
    return std::nullopt;
  }
}

std::string Json::dump() const {
  if (isNull()) return "null";
  if (isBool()) return boolean() ? "true" : "false";
  if (isText()) return dumpScalar(text());
  // Whole numbers are written directly, since a double would lose digits beyond 2^53.
  if (const auto* whole = std::get_if<std::int64_t>(&value_)) return std::to_string(*whole);
  if (isNumber()) return dumpScalar(number());

  std::string inner;
  // At most one of the two loops finds anything. Each entry leaves a comma behind, and the last
  // one is removed; an empty value has none and becomes [] or {}.
  for (const Json& item : items()) inner += item.dump() + ',';
  for (const auto& [key, member] : members()) inner += dumpScalar(key) + ':' + member.dump() + ',';
  if (!inner.empty()) inner.pop_back();
  return isArray() ? '[' + inner + ']' : '{' + inner + '}';
}

bool Json::isNull() const { return std::holds_alternative<std::nullptr_t>(value_); }
bool Json::isBool() const { return std::holds_alternative<bool>(value_); }
bool Json::isNumber() const {
  return std::holds_alternative<std::int64_t>(value_) || std::holds_alternative<double>(value_);
}
bool Json::isText() const { return std::holds_alternative<std::string>(value_); }
bool Json::isArray() const { return std::holds_alternative<Array>(value_); }
bool Json::isObject() const { return std::holds_alternative<Object>(value_); }

// Searches in order and returns the first match. The reference points into this value, so it does
// not outlive a change to the members.
const Json& Json::operator[](std::string_view key) const {
  for (const auto& [name, member] : members()) {
    if (name == key) return member;
  }
  return null();
}

const Json& Json::operator[](std::int64_t index) const {
  const Json* item = elementAt(items(), index);
  return item ? *item : null();
}

const Json::Array& Json::items() const {
  static const Array none;
  return isArray() ? std::get<Array>(value_) : none;
}

const Json::Object& Json::members() const {
  static const Object none;
  return isObject() ? std::get<Object>(value_) : none;
}

std::size_t Json::size() const { return items().size() + members().size(); }

// Booleans do not count as numbers.
std::optional<double> Json::toNumber() const {
  if (const auto* whole = std::get_if<std::int64_t>(&value_)) return static_cast<double>(*whole);
  if (const auto* real = std::get_if<double>(&value_)) return *real;
  if (const auto* text = std::get_if<std::string>(&value_)) return parseNumber<double>(*text);
  return std::nullopt;
}

// A text is tried as a whole number first, so that "9007199254740993" keeps its last digit. "12.7"
// fails there, is read as a double and cut to 12, and "1e30" ends at the largest value.
std::int64_t Json::integer(std::int64_t fallback) const {
  if (const auto* whole = std::get_if<std::int64_t>(&value_)) return *whole;
  if (const auto* text = std::get_if<std::string>(&value_)) {
    if (const auto whole = parseNumber<std::int64_t>(*text)) return *whole;
  }
  const auto real = toNumber();
  return real ? saturatedCast<std::int64_t>(*real) : fallback;
}

// Values outside the range stop at its ends: 3000000000 gives 2147483647.
int Json::int32(int fallback) const { return saturatedCast<int>(number(fallback)); }

// Numbers and texts are not converted, so 1 and "true" give the fallback.
bool Json::boolean(bool fallback) const { return isBool() ? std::get<bool>(value_) : fallback; }

std::string Json::text(std::string_view fallback) const {
  if (const auto* text = std::get_if<std::string>(&value_)) return *text;
  if (const auto* whole = std::get_if<std::int64_t>(&value_)) return std::to_string(*whole);
  // Fourteen digits hide binary rounding: 0.1 + 0.2 reads as "0.3", and the double 2.0 as "2".
  if (const auto* real = std::get_if<double>(&value_)) return fmt::format("{:.14g}", *real);
  return std::string(fallback);
}

// An existing key keeps its place in the order. The value is taken by copy or move before anything
// changes, so it may come from this same object.
Json& Json::set(std::string_view key, Json value) {
  if (!isObject()) value_ = Object();
  auto& members = std::get<Object>(value_);
  const auto member = std::ranges::find(members, key, &Object::value_type::first);
  if (member == members.end()) {
    members.emplace_back(key, std::move(value));
  } else {
    member->second = std::move(value);
  }
  return *this;
}

Json& Json::push(Json value) {
  if (!isArray()) value_ = Array();
  std::get<Array>(value_).push_back(std::move(value));
  return *this;
}

// Kinds must match as well, so a whole 1 differs from 1.0, and objects with the same members in
// another order are unequal.
bool Json::operator==(const Json& other) const { return value_ == other.value_; }

}  // namespace parlour
