/*
 * Greys and blends colours and inverts affine maps.
 */
#include "engine/Geometry.h"

#include <algorithm>

namespace parlour {

Color Color::greyed() const {
  // The weights add up to 256, so white stays 255.
  const auto light = static_cast<std::uint8_t>((r * 77 + g * 150 + b * 29) >> 8);
  return {light, light, light, a};
}

Color mix(Color from, Color to, float share) {
  const auto channel = [share](float one, float two) {
    // The 0.5 rounds to nearest; the clamp catches shares outside 0 to 1.
    return static_cast<std::uint8_t>(std::clamp(mix(one, two, share) + 0.5f, 0.f, 255.f));
  };
  return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

std::optional<Transform> Transform::inverse() const {
  const float area = a * d - b * c;
  // Also refuses infinite, NaN and subnormal areas.
  if (!std::isnormal(area)) return std::nullopt;
  return Transform{d / area, -b / area, -c / area, a / area, (c * ty - d * tx) / area, (b * tx - a * ty) / area};
}

}  // namespace parlour
