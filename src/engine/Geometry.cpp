#include "engine/Geometry.h"

#include <algorithm>

namespace parlour {

Rect Rect::intersection(const Rect& other) const {
  const float left = std::max(x, other.x);
  const float bottom = std::max(y, other.y);
  return {left, bottom, std::min(right(), other.right()) - left, std::min(top(), other.top()) - bottom};
}

Color Color::greyed() const {
  const auto light = static_cast<std::uint8_t>((r * 77 + g * 150 + b * 29) >> 8);
  return {light, light, light, a};
}

Color mix(Color from, Color to, float share) {
  const auto channel = [share](float one, float two) {
    return static_cast<std::uint8_t>(std::clamp(mix(one, two, share) + 0.5f, 0.f, 255.f));
  };
  return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

std::optional<Transform> Transform::inverse() const {
  const float area = a * d - b * c;
  if (!std::isnormal(area)) return std::nullopt;
  return Transform{d / area, -b / area, -c / area, a / area, (c * ty - d * tx) / area, (b * tx - a * ty) / area};
}

Rect Transform::bounds(const Rect& rect) const {
  const Vec2 middle = apply(rect.center());
  const float width = std::abs(a * rect.width) + std::abs(c * rect.height);
  const float height = std::abs(b * rect.width) + std::abs(d * rect.height);
  return {middle.x - width / 2, middle.y - height / 2, width, height};
}

}  // namespace parlour
