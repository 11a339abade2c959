/*
 * Turns scrambled text into a list of points, fits that list to a viewer's table, and reads off a
 * place between two points. Unreadable points are dropped during parsing, so a path may come out
 * shorter or empty, and pointAlong needs at least one point.
 */
#include "client/app/Game/fish2d/rules/FishPath.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "client/app/Game/fish2d/rules/Fish2dTools.h"

namespace parlour::fish {
namespace {

// A point is framed by one character before it and two after.
std::optional<Move_Point> parsePoint(std::string_view piece) {
  if (piece.size() < 3) return std::nullopt;
  const char* next = piece.data();
  const char* end = piece.data() + piece.size() - 2;
  Move_Point point;
  for (float* number : {&point.position_.x, &point.position_.y, &point.angle_}) {
    if (next == end || (next != piece.data() && *next != ',')) return std::nullopt;
    // Reading starts one past next, which skips the framing character in the first round and the
    // comma in later ones.
    const auto [rest, error] = std::from_chars(next + 1, end, *number);
    if (error != std::errc() || !std::isfinite(*number)) return std::nullopt;
    next = rest;
  }
  return point;
}

// Mirrors an angle top to bottom: 30 becomes 150, and 200 becomes 340.
float flipped(float angle) {
  if (angle > 360) angle -= 360;
  if (angle < -360) angle += 360;
  return angle >= 180 && angle <= 360 ? 540 - angle : 180 - angle;
}

}  // namespace

FishPath parsePathFile(std::string bytes, int key) {
  constexpr std::string_view kSeparators = "\n ";
  for (char& byte : bytes) byte = static_cast<char>(byte ^ key);

  FishPath path;
  const std::string_view text = bytes;
  // Text with nothing after the header leaves end or start at npos, so the path stays empty.
  std::size_t end = text.find_first_of(kSeparators, text.find_first_not_of(kSeparators));  // of the header
  for (std::size_t start; (start = text.find_first_not_of(kSeparators, end)) != text.npos;) {
    end = text.find_first_of(kSeparators, start);
    if (const auto point = parsePoint(text.substr(start, end - start))) path.push_back(*point);
  }
  return path;
}

FishPath placePath(FishPath path, Vec2 offset, bool flip) {
  for (Move_Point& point : path) {
    point.position_ += offset;
    if (flip) point = {toScreen(point.position_), flipped(point.angle_)};
  }
  return path;
}

Move_Point pointAlong(const FishPath& path, double progress) {
  // The negated comparison also sends NaN to the last point.
  if (!(progress < static_cast<double>(path.size() - 1))) return path.back();
  const auto index = static_cast<std::size_t>(std::max(progress, 0.0));
  const Move_Point& from = path[index];
  const Move_Point& to = path[std::min(index + 1, path.size() - 1)];
  const auto share = static_cast<float>(progress - static_cast<double>(index));
  // Blending 350 with 10 would swing through 180, so the earlier angle is held instead.
  const bool wraps = std::abs(from.angle_ - to.angle_) > 180;
  return {mix(from.position_, to.position_, share), wraps ? from.angle_ : mix(from.angle_, to.angle_, share)};
}

}  // namespace parlour::fish
