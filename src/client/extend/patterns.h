#pragma once

// The text operations that take a regular expression (ECMAScript syntax).

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace parlour::strings {

// Replaces the matches of each pair's pattern by its text, one pair after the other.
std::string strtr(std::string text, const std::vector<std::pair<std::string, std::string>>& replacements);

// Where the first match begins, counted from 0.
std::optional<std::size_t> strpos(const std::string& text, const std::string& pattern);

// The text without one match at its start and one at its end.
std::string strip(const std::string& text, const std::string& pattern = R"(\s+)");

// The pattern with every letter standing for both of its cases.
std::string caseInsensitive(const std::string& pattern);

}  // namespace parlour::strings
