/*
 * Runs `std::regex` over whole texts and compiles the patterns anew on every call. A malformed
 * pattern throws `std::regex_error`, which is not caught here.
 */
#include "client/extend/patterns.h"

#include <cctype>
#include <regex>

namespace parlour::strings {

// A later pair also sees what earlier ones put in: with a to b and then b to c, "a" ends as "c".
std::string strtr(std::string text, const std::vector<std::pair<std::string, std::string>>& replacements) {
  for (const auto& [from, to] : replacements) text = std::regex_replace(text, std::regex(from), to);
  return text;
}

std::optional<std::size_t> strpos(const std::string& text, const std::string& pattern) {
  std::smatch match;
  if (!std::regex_search(text, match, std::regex(pattern))) return std::nullopt;
  return static_cast<std::size_t>(match.position());
}

std::string strip(const std::string& text, const std::string& pattern) {
  constexpr auto once = std::regex_constants::format_first_only;
  // The group keeps an alternation together; without it "^a|b" would tie only the a to the start.
  const std::string rest = std::regex_replace(text, std::regex("^(?:" + pattern + ")"), "", once);
  return std::regex_replace(rest, std::regex("(?:" + pattern + ")$"), "", once);
}

std::string caseInsensitive(const std::string& pattern) {
  std::string result;
  bool escaped = false;  // the "s" of "\s" is no letter to match
  for (const char c : pattern) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalpha(byte) && !escaped) {
      result += {'[', static_cast<char>(std::tolower(byte)), static_cast<char>(std::toupper(byte)), ']'};
    } else {
      result += c;
    }
    // A second backslash ends the escape, so in "\\s" the s is a letter again and becomes "[sS]".
    escaped = !escaped && c == '\\';
  }
  return result;
}

}  // namespace parlour::strings
