#include "client/app/help/ComHelpFuc.h"

#include <charconv>
#include <optional>

#include "client/app/help/TextUtils.h"
#include "client/extend/stringEx.h"
#include "engine/Checked.h"
#include "engine/Utf8.h"

namespace parlour::ComHelpFuc {
namespace {

constexpr double kEquatorRadiusKm = 6378.137;
constexpr std::size_t kEscapeLength = 6;

std::optional<char32_t> leadingEscape(std::string_view text) {
  if (!text.starts_with("\\u") || text.size() < kEscapeLength) return std::nullopt;
  std::uint16_t code = 0;
  const char* end = text.data() + kEscapeLength;
  if (std::from_chars(text.data() + 2, end, code, 16).ptr != end) return std::nullopt;
  return code;
}

}  // namespace

int getUtf8Length(std::string_view text) { return Utils::SubStringGetByteCount(text, 0); }

std::string getStrWithLengthByJSP(std::string_view text) {
  std::size_t end = 0;
  for (int taken = 0; taken < 4; ++taken) end += Utils::SubStringGetByteCount(text, end);
  return end >= text.size() ? std::string(text) : std::string(text.substr(0, end)) + "..";
}

std::vector<double> getstrdata(std::string_view text) { return strings::splitToNumber(text, ";"); }

std::string unicode_to_utf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) {
    const auto escaped = leadingEscape(text);
    characters += escaped.value_or(static_cast<unsigned char>(text[0]));
    text.remove_prefix(escaped ? kEscapeLength : 1);
  }
  return encodeUtf8(characters) + '\0';
}

std::int64_t getDistance(Utils::Coordinates from, Utils::Coordinates to) {
  return saturatedCast<std::int64_t>(Utils::greatCircle(from, to, kEquatorRadiusKm));
}

}  // namespace parlour::ComHelpFuc
