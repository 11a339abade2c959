/*
 * Holds the value types for positions, boxes, colours and affine maps, with the arithmetic between
 * them. Boxes are kept as a lower left corner and a size, and their far edges are worked out on
 * demand. Maps are combined by multiplication, where the right-hand one acts first, and
 * `translated` and `scaled` are built on that.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>

// Points, boxes and colours. y grows upward.
namespace parlour {

constexpr float toRadians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }
constexpr float toDegrees(float radians) { return radians * 180 / std::numbers::pi_v<float>; }

// The cosine and sine of an angle in degrees.
struct Turn {
  float cos = 1;
  float sin = 0;
};
// In line, so that a caller takes the cosine and sine from where they were worked out, not from a returned pair.
inline Turn turnOf(float degrees) {
  const float radians = toRadians(degrees);
  return {std::cos(radians), std::sin(radians)};
}

struct Vec2 {
  float x = 0;
  float y = 0;

  // Has to be declared, because the constructor template below suppresses the implicit one.
  constexpr Vec2() = default;
  // Takes any two numbers, so that `{column * 80, 12.5}` needs no casts.
  template <class X, class Y>
  constexpr Vec2(X x, Y y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  // Compares exactly, with no tolerance for rounding.
  constexpr bool operator==(const Vec2&) const = default;
  float length() const { return std::hypot(x, y); }
};

struct Size {
  float width = 0;
  float height = 0;

  constexpr Size() = default;
  template <class Width, class Height>
  constexpr Size(Width width, Height height) : width(static_cast<float>(width)), height(static_cast<float>(height)) {}

  constexpr Vec2 center() const { return {width / 2, height / 2}; }
  constexpr bool operator==(const Size&) const = default;
};

struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  constexpr float right() const { return x + width; }
  constexpr float top() const { return y + height; }
  constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
  // Written as a negation so that a NaN size counts as empty too, as do negative sizes.
  constexpr bool empty() const { return !(width > 0 && height > 0); }
  // All four edges belong to the box, so a point on the border between two neighbours is in both.
  constexpr bool contains(Vec2 point) const {
    return point.x >= x && point.x <= right() && point.y >= y && point.y <= top();
  }
  // Boxes that only touch do intersect, though their `intersection` is then empty.
  constexpr bool intersects(const Rect& other) const {
    return x <= other.right() && other.x <= right() && y <= other.top() && other.y <= top();
  }
  // For boxes that lie apart the size comes out negative: spans 0 to 10 and 20 to 30 give a left
  // of 20 and a width of -10. Check `empty()` before using the result.
  constexpr Rect intersection(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float bottom = std::max(y, other.y);
    return {left, bottom, std::min(right(), other.right()) - left, std::min(top(), other.top()) - bottom};
  }
  constexpr bool operator==(const Rect&) const = default;
};

// The order left, top, right, bottom matters to callers that fill this with a braced list.
struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

struct Color {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;

  // Each cast keeps the low byte, so 0xff8000 gives 255, 128, 0, and bits above the lowest 24 are
  // dropped.
  static constexpr Color hex(std::uint32_t rgb, std::uint8_t alpha = 255) {
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb),
            alpha};
  }
  // Multiplies channels as shares of 255. Adding 127 rounds to nearest, so white leaves the other
  // colour exactly as it was.
  constexpr Color operator*(Color other) const {
    constexpr auto scale = [](int one, int two) { return static_cast<std::uint8_t>((one * two + 127) / 255); };
    return {scale(r, other.r), scale(g, other.g), scale(b, other.b), scale(a, other.a)};
  }
  constexpr bool operator==(const Color&) const = default;
  Color greyed() const;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};

// A share of 1 gives `to` itself, which the sum could miss by a rounding error. Shares are not
// clamped, so an easing curve that overshoots carries the result past the ends.
constexpr float mix(float from, float to, float share) { return share == 1 ? to : from + (to - from) * share; }
constexpr Vec2 mix(Vec2 from, Vec2 to, float share) { return {mix(from.x, to.x, share), mix(from.y, to.y, share)}; }
Color mix(Color from, Color to, float share);

// An affine map: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Transform {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  constexpr Vec2 apply(Vec2 point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
  // First `inner`, then this.
  constexpr Transform operator*(const Transform& inner) const {
    // The inner map's offset goes through this whole map, including its own offset; the other four
    // numbers combine without it.
    const Vec2 origin = apply({inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
  }
  // The offset counts in the coordinates before this map: on a map that doubles sizes, a move by
  // 10 shifts the result by 20.
  constexpr Transform translated(Vec2 offset) const { return *this * Transform{1, 0, 0, 1, offset.x, offset.y}; }
  constexpr Transform scaled(Vec2 factor) const { return *this * Transform{factor.x, 0, 0, factor.y, 0, 0}; }
  // Nothing when the map flattens the plane, as a scale of 0 does.
  std::optional<Transform> inverse() const;
  // The upright box around the mapped rectangle.
  Rect bounds(const Rect& rect) const {
    // An affine map takes the centre to the centre, so only the extent is left to find, and each
    // side adds its absolute share to it. A 10 by 4 box turned by 90 degrees has a and d at 0 and
    // b and c at 1 and -1, which gives 4 by 10.
    const Vec2 middle = apply(rect.center());
    const float width = std::abs(a * rect.width) + std::abs(c * rect.height);
    const float height = std::abs(b * rect.width) + std::abs(d * rect.height);
    return {middle.x - width / 2, middle.y - height / 2, width, height};
  }
};

}  // namespace parlour
