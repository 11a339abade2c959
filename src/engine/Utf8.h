#pragma once

#include <string>
#include <string_view>

namespace parlour {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Each byte that is no part of a well-formed character becomes kReplacementCharacter.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view characters);

}  // namespace parlour
