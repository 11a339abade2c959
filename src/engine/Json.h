#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace parlour {

// A JSON value that never throws when read: a missing member or element is null, and a value of the wrong kind gives
// the fallback. Numbers and numeric texts read alike, as the HTTP API mixes them. Members keep their order.
//
//   for (const Json& mail : reply["data"].items()) show(mail["id"].integer(), mail["title"].text());
//   Json::object({{"code", 0}, {"data", Json::array({1, "two"})}}).dump();
class Json {
 public:
  using Array = std::vector<Json>;
  using Object = std::vector<std::pair<std::string, Json>>;

  Json();
  Json(std::nullptr_t);
  Json(bool value);
  Json(std::int64_t value);
  template <std::integral Integer>
  Json(Integer value) : Json(static_cast<std::int64_t>(value)) {}
  Json(double value);
  Json(std::string value);
  Json(std::string_view value);
  Json(const char* value);
  Json(const Json& other);
  Json(Json&& other) noexcept;
  Json& operator=(const Json& other);
  Json& operator=(Json&& other) noexcept;
  ~Json();

  static Json array(Array items = {});
  static Json object(Object members = {});

  // Nothing when the text is not JSON.
  static std::optional<Json> parse(std::string_view text);
  std::string dump() const;

  bool isNull() const;
  bool isBool() const;
  bool isNumber() const;
  bool isText() const;
  bool isArray() const;
  bool isObject() const;

  const Json& operator[](std::string_view key) const;
  const Json& operator[](std::int64_t index) const;
  // Whether the member is there and is not null.
  bool has(std::string_view key) const { return !(*this)[key].isNull(); }
  const Array& items() const;
  const Object& members() const;
  // The number of items or members.
  std::size_t size() const;

  std::optional<double> toNumber() const;
  double number(double fallback = 0) const { return toNumber().value_or(fallback); }
  std::int64_t integer(std::int64_t fallback = 0) const;
  int int32(int fallback = 0) const;
  bool boolean(bool fallback = false) const;
  // A number reads as its text, a whole one without ".0".
  std::string text(std::string_view fallback = {}) const;

  // These first make the value an object or an array, if it is not one.
  Json& set(std::string_view key, Json value);
  Json& push(Json value);

  bool operator==(const Json& other) const;

 private:
  std::variant<std::nullptr_t, bool, std::int64_t, double, std::string, Array, Object> value_;
};

}  // namespace parlour
