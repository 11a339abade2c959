/*
 * Turns JSON values into floats, points, sizes and colours, mostly with fallbacks for missing
 * parts.
 */
#include "engine/JsonValues.h"

#include <charconv>
#include <stdexcept>

namespace parlour {

float readFloat(const Json& value, float fallback) { return static_cast<float>(value.number(fallback)); }

Vec2 readVec2(const Json& value, Vec2 fallback) {
  // Only a real number serves both axes; the text "2" gives the fallback.
  if (value.isNumber()) return {value.number(), value.number()};
  return {value[0].number(fallback.x), value[1].number(fallback.y)};
}

Size readSize(const Json& value) { return {value[0].number(), value[1].number()}; }

Color readColor(const Json& value, Color fallback) {
  if (value.isNull()) return fallback;
  std::string text = value.text();
  // Six digits mean opaque.
  if (text.size() == 7) text += "ff";
  std::uint32_t rgba = 0;
  // The end pointer proves that all eight digits were hexadecimal.
  if (text.size() != 9 || text[0] != '#' || std::from_chars(&text[1], &text[9], rgba, 16).ptr != &text[9]) {
    throw std::runtime_error("bad colour " + value.dump());
  }
  // "#11223344" splits into 0x112233 and alpha 0x44.
  return Color::hex(rgba >> 8, static_cast<std::uint8_t>(rgba));
}

}  // namespace parlour
