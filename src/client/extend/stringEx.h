#pragma once

// Operations on texts that the standard library lacks. Texts are bytes here; `Utils` knows about characters.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace parlour::strings {

inline constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

// The runs of characters between any of the separator characters. No field is empty.
std::vector<std::string> split(std::string_view text, std::string_view separators = " ");

// The fields of `split` that are numbers.
std::vector<double> splitToNumber(std::string_view text, std::string_view separators = " ");

// The fields between whole occurrences of the separator, empty ones included.
std::vector<std::string> explode(std::string_view text, std::string_view separator);

// The finite number that the whole text spells, white space around it aside.
std::optional<double> toNumber(std::string_view text);

// A number in its shortest plain form with up to 14 significant digits: "3", "12.5", "1e+15".
std::string fromNumber(double number);

std::string trim(std::string_view text, std::string_view characters = kWhiteSpace);
std::string ltrim(std::string_view text, std::string_view characters = kWhiteSpace);
std::string rtrim(std::string_view text, std::string_view characters = kWhiteSpace);

struct Replaced {
  std::string text;
  int count = 0;
};

// Replaces every plain occurrence of each search text, one search text after the other.
Replaced replace(const std::vector<std::string>& searches, std::string_view replacement, std::string_view subject);

// Punctuation and control characters as "%XX" and blanks as "+", and back.
std::string escape(std::string_view text);
std::string unescape(std::string_view text);

// "round_end-time" becomes "roundEndTime".
std::string camelCase(std::string_view text);

// Replaces the common HTML character references, such as "&amp;".
std::string decodeEntities(std::string_view text);

}  // namespace parlour::strings
