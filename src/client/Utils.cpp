#include "client/Utils.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <ctime>

#include "client/extend/stringEx.h"
#include "client/model/GlobalUserItem.h"
#include "client/services.h"
#include "engine/Checked.h"
#include "host/Crypto.h"

namespace parlour::Utils {
namespace {

constexpr double kWan = 1e4;
constexpr double kYi = 1e8;

// The larger the count of units, the fewer decimals it gets.
std::string countOfUnits(double amount, double unit, Decimals decimals) {
  const double hundredths = std::floor(amount * 100 / unit);
  const double units = std::floor(hundredths / 100);
  const bool whole = std::fmod(amount, unit) == 0;
  if (decimals == Decimals::Never || units >= 1000) return fmt::format("{:.0f}", units);
  if (decimals == Decimals::One || (units >= 100 && !whole)) {
    return fmt::format("{:.1f}", std::floor(hundredths / 10) / 10);
  }
  return whole ? fmt::format("{:.0f}", units) : fmt::format("{:.2f}", hundredths / 100);
}

Measure measureOf(double amount, AmountStyle style) {
  if (amount < kWan) return {strings::fromNumber(amount), ""};
  if (amount < kYi) return {countOfUnits(amount, kWan, style.decimals), style.letters ? "w" : "万"};
  return {countOfUnits(amount, kYi, style.decimals), style.letters ? "y" : "亿"};
}

bool isAlphanumericOr(char c, std::string_view others) {
  return std::isalnum(static_cast<unsigned char>(c)) || others.find(c) != std::string_view::npos;
}

}  // namespace

Measure numWYUnit(double amount, AmountStyle style) {
  if (!std::isfinite(amount)) return {};
  Measure measure = measureOf(std::abs(amount), style);
  if (style.plus || amount < 0) measure.number.insert(0, style.plus ? "+" : "-");
  return measure;
}

std::string numWYExression(double amount, AmountStyle style) { return numWYUnit(amount, style).text(); }

std::string numWYExression(const Json& amount, AmountStyle style) {
  const auto number = amount.toNumber();
  return number ? numWYExression(*number, style) : "";
}

std::string formatNum(double number) { return number > 0 ? strings::fromNumber(number) : "0"; }

Measure toDayHourMinsUnit(std::int64_t seconds) {
  constexpr std::int64_t kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour;
  if (seconds <= 0) return {"0", "天"};
  if (seconds >= kDay) return {std::to_string(seconds / kDay), "天"};
  if (seconds >= kHour) return {std::to_string(seconds / kHour), "小时"};
  return {std::to_string(seconds / kMinute), "分钟"};
}

std::string toDayHourMins(std::int64_t seconds) { return toDayHourMinsUnit(seconds).text(); }

std::string formatTime(const std::string& pattern, std::int64_t timestamp) {
  const std::tm local = GHost->clock.localTime(timestamp);
  std::array<char, 256> text{};
  return {text.data(), std::strftime(text.data(), text.size(), pattern.c_str(), &local)};
}

int charsize(unsigned char lead) {
  constexpr std::array kFirstLeadOfSize = {0, 192, 224, 240, 248, 252};
  return static_cast<int>(std::ranges::upper_bound(kFirstLeadOfSize, lead) - kFirstLeadOfSize.begin());
}

std::string utf8sub(std::string_view text, int first, int width) {
  const auto sizeAt = [&](std::size_t at) { return charsize(static_cast<unsigned char>(text[at])); };
  std::size_t begin = 0;
  for (; first > 1 && begin < text.size(); --first) begin += sizeAt(begin);
  std::size_t end = begin;
  for (; width > 0 && end < text.size(); end += sizeAt(end)) width -= std::min(sizeAt(end), 2);
  return begin < text.size() ? std::string(text.substr(begin, end - begin)) : "";
}

std::string ellipsize(std::string_view text, int width, std::string_view mark) {
  std::string cut = utf8sub(text, 1, width);
  if (cut != text) cut += mark;
  return cut;
}

bool isDigits(std::string_view text, std::size_t minimum) {
  return text.size() >= minimum && text.find_first_not_of("0123456789") == std::string_view::npos;
}

bool CheckPhoneNum(std::string_view text) {
  constexpr std::string_view kSecondDigits = "34578";
  return text.size() == 11 && isDigits(text) && text[0] == '1' && kSecondDigits.find(text[1]) != std::string_view::npos;
}

bool checkVerifyCode(std::string_view text) { return text.size() == 4 && isDigits(text); }

bool checkWechat(std::string_view text) {
  return text.size() >= 2 && std::isalpha(static_cast<unsigned char>(text[0])) &&
         std::ranges::all_of(text, [](char c) { return isAlphanumericOr(c, "-_"); });
}

bool CheckURL(std::string_view text) {
  if (!text.starts_with("http://") && !text.starts_with("https://")) return false;
  const std::string_view rest = text.substr(text.find("//") + 2);
  return rest.size() >= 2 && isAlphanumericOr(rest.back(), "|-+&@#/=~_") &&
         std::ranges::all_of(rest, [](char c) { return isAlphanumericOr(c, "|-+&@#/=~_?!:,.;"); });
}

bool checkDebug() { return isDesktop() || valueAt(strings::split(GHost->device.getCurrentVersion(), "."), 2) == "1"; }

std::string getUnionId() { return isDesktop() ? getPCUnionID() : GHost->device.getUnionId(); }

std::string getPCUnionID() {
  auto& id = GlobalUserItem->desktopId;
  if (!id) id = guid();
  return *id;
}

void setPCUnionID(std::optional<std::string> id) { GlobalUserItem->desktopId = std::move(id); }

std::string guid() {
  using host::randomHex;
  return fmt::format("{}-{}-{}-{}-{}", randomHex(6), randomHex(4), randomHex(4), randomHex(4), randomHex(6));
}

}  // namespace parlour::Utils
