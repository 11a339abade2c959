/*
 * Cuts, trims, converts and encodes byte strings, returning new strings and leaving the input
 * alone. Two ways of cutting carry much of the rest: `split` drops empty fields, which
 * `splitToNumber` and `camelCase` build on, while `explode` keeps them, which lets `replace` count
 * and rejoin. The encoders and the entity decoder go through the text once from left to right, so
 * what they put out is not read again.
 */
#include "client/extend/stringEx.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <utility>

namespace parlour::strings {
namespace {

// Both "%" and "+" must stay in this set, since `unescape` gives them a meaning of their own.
constexpr std::string_view kEscaped = R"(!*'();:@&=+$,/?#[]<>~."{}\-_^%`|)";

constexpr std::pair<std::string_view, std::string_view> kEntities[] = {
    {"acute", "´"},  {"amp", "&"},    {"apos", "'"},   {"brvbar", "¦"}, {"cedil", "¸"},    {"cent", "¢"},
    {"copy", "©"},   {"curren", "¤"}, {"deg", "°"},    {"divide", "÷"}, {"frac12", "½"},   {"frac14", "¼"},
    {"frac34", "¾"}, {"gt", ">"},     {"iexcl", "¡"},  {"iquest", "¿"}, {"laquo", "«"},    {"lt", "<"},
    {"macr", "¯"},   {"micro", "µ"},  {"middot", "·"}, {"nbsp", " "},   {"ordf", "ª"},     {"ordm", "º"},
    {"para", "¶"},   {"plusmn", "±"}, {"pound", "£"},  {"quot", "\""},  {"raquo", "»"},    {"reg", "®"},
    {"sect", "§"},   {"sup1", "¹"},   {"sup2", "²"},   {"sup3", "³"},   {"shy", "\u00AD"}, {"times", "×"},
    {"uml", "¨"},    {"yen", "¥"},
};

}  // namespace

std::vector<std::string> split(std::string_view text, std::string_view separators) {
  std::vector<std::string> fields;
  // When the last field runs to the end, `end` is npos: `substr` then takes all that is left, and
  // the next search from npos finds nothing, which ends the loop.
  for (auto start = text.find_first_not_of(separators); start != std::string_view::npos;) {
    const auto end = text.find_first_of(separators, start);
    fields.emplace_back(text.substr(start, end - start));
    start = text.find_first_not_of(separators, end);
  }
  return fields;
}

std::vector<double> splitToNumber(std::string_view text, std::string_view separators) {
  std::vector<double> numbers;
  for (const std::string& field : split(text, separators)) {
    if (const auto number = toNumber(field)) numbers.push_back(*number);
  }
  return numbers;
}

std::vector<std::string> explode(std::string_view text, std::string_view separator) {
  std::vector<std::string> fields;
  // An empty separator would be found at 0 forever, so the loop is skipped and the whole text
  // becomes the one field.
  while (!separator.empty()) {
    const auto end = text.find(separator);
    if (end == std::string_view::npos) break;
    fields.emplace_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  // The rest is added even when empty, so there is at least one field: "a,," gives "a", "" and "".
  fields.emplace_back(text);
  return fields;
}

std::optional<double> toNumber(std::string_view text) {
  std::string digits = trim(text);
  // `from_chars` accepts no leading plus, so one is dropped. In "+-5" it stays, so that the text
  // is refused instead of read as -5.
  if (digits.starts_with('+') && !digits.starts_with("+-")) digits.erase(0, 1);
  double number = 0;
  const char* end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, number);
  // Refuses trailing characters as in "12px", values out of range such as "1e999", and "inf" or
  // "nan", which `from_chars` would accept.
  if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

// Fourteen digits hide binary rounding: 0.1 + 0.2 comes out as "0.3".
std::string fromNumber(double number) { return fmt::format("{:.14g}", number); }

std::string trim(std::string_view text, std::string_view characters) {
  return ltrim(rtrim(text, characters), characters);
}

std::string ltrim(std::string_view text, std::string_view characters) {
  // When every character is to be trimmed the search gives npos; the minimum turns it into the
  // size, for which `substr` returns an empty text instead of throwing.
  return std::string(text.substr(std::min(text.find_first_not_of(characters), text.size())));
}

std::string rtrim(std::string_view text, std::string_view characters) {
  const auto last = text.find_last_not_of(characters);
  return last == std::string_view::npos ? "" : std::string(text.substr(0, last + 1));
}

Replaced replace(const std::vector<std::string>& searches, std::string_view replacement, std::string_view subject) {
  Replaced result{std::string(subject)};
  for (const std::string& search : searches) {
    const auto fields = explode(result.text, search);
    // n occurrences cut the text into n + 1 fields. An empty search text yields one field, so it
    // counts 0 and changes nothing.
    result.count += static_cast<int>(fields.size()) - 1;
    result.text = fmt::to_string(fmt::join(fields, replacement));
  }
  return result;
}

std::string escape(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::iscntrl(byte) || kEscaped.find(c) != std::string_view::npos) {
      escaped += fmt::format("%{:02X}", byte);
    } else {
      escaped += c == ' ' ? '+' : c;
    }
  }
  return escaped;
}

std::string unescape(std::string_view text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    unsigned char byte = 0;
    const char* digits = text.data() + i + 1;
    // Two hex digits must follow. A "%" without them, as in "100%" or "%4G", is kept as it stands.
    if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
      plain += static_cast<char>(byte);
      i += 2;
    } else {
      plain += text[i] == '+' ? ' ' : text[i];
    }
  }
  return plain;
}

std::string camelCase(std::string_view text) {
  std::string joined;
  for (std::string& piece : split(text, "_-")) {
    // `split` yields no empty piece, so `piece[0]` exists. The first piece keeps its own case.
    if (!joined.empty()) piece[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(piece[0])));
    joined += piece;
  }
  return joined;
}

std::string decodeEntities(std::string_view text) {
  std::string decoded;
  while (!text.empty()) {
    const auto end = text[0] == '&' ? text.find(';') : std::string_view::npos;
    // Without a closing ";" the name is empty and matches no entity, so just the "&" is copied and
    // the scan moves on by one byte.
    const auto name = end == std::string_view::npos ? "" : text.substr(1, end - 1);
    const auto* entity = std::ranges::find(kEntities, name, [](const auto& pair) { return pair.first; });
    const bool known = entity != std::end(kEntities);
    decoded += known ? entity->second : text.substr(0, 1);
    // Skips the whole reference, so "&amp;lt;" becomes "&lt;" and is not decoded a second time.
    text.remove_prefix(known ? end + 1 : 1);
  }
  return decoded;
}

}  // namespace parlour::strings
