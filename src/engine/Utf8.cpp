/*
 * Converts between UTF-8 bytes and code points; decoding never fails as a whole but replaces bad
 * bytes one at a time.
 */
#include "engine/Utf8.h"

#include <bit>
#include <optional>

namespace parlour {
namespace {

std::optional<char32_t> decodeSequence(std::string_view text, std::size_t length) {
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (length < 2 || length > 4 || length > text.size()) return std::nullopt;
  // Keeps the payload bits of the lead byte: for length 3 the mask is 0x0F, so 0xE2 gives 2.
  char32_t character = static_cast<unsigned char>(text[0]) & (0x7F >> length);
  for (const unsigned char byte : text.substr(1, length - 1)) {
    if ((byte & 0xC0) != 0x80) return std::nullopt;
    character = character << 6 | (byte & 0x3F);
  }
  const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
  // The minimum rejects overlong forms: C0 80 decodes to 0, below the 0x80 that two bytes must
  // reach.
  if (character < kSmallest[length] || character > 0x10FFFF || surrogate) return std::nullopt;
  return character;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) {
    const auto lead = static_cast<unsigned char>(text[0]);
    // The leading one bits give the length: 0 for ASCII, while 1 marks a stray continuation byte,
    // which decodeSequence refuses.
    const std::size_t length = std::countl_one(lead);
    const auto character = length == 0 ? std::optional<char32_t>(lead) : decodeSequence(text, length);
    characters += character.value_or(kReplacementCharacter);
    // After a failure only one byte is skipped, so E2 82 41 yields two replacements and then 'A'.
    text.remove_prefix(character && length > 0 ? length : 1);
  }
  return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
  constexpr unsigned char kLead[] = {0x00, 0xC0, 0xE0, 0xF0};
  std::string text;
  for (const char32_t character : characters) {
    // U+20AC passes two of the limits, so two bytes follow the lead: E2 82 AC.
    const int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    text += static_cast<char>(kLead[following] | character >> (6 * following));
    for (int byte = following - 1; byte >= 0; --byte)
      text += static_cast<char>(0x80 | (character >> (6 * byte) & 0x3F));
  }
  return text;
}

}  // namespace parlour
