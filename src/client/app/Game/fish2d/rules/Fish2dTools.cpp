/*
 * Works out the geometry of the fishing table: aims, fish headings, hit boxes and whether a circle
 * touches one. Sizes come from two fixed tables, one by ordinary type and one by ring size.
 * hitBoxOf chooses between them, and its box is of the kind compute_collision takes. It also
 * formats amounts of gold and hands out running ids.
 */
#include "client/app/Game/fish2d/rules/Fish2dTools.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/Checked.h"

namespace parlour::fish {
namespace {

// The place is the fish type, so the order must follow the types.
constexpr Size kFishSizes[MAX_BIRD_TYPE] = {{15, 48},   {18, 40},   {36, 58},   {42, 72},   {33, 93},   {54, 78},
                                            {37, 86},   {52, 97},   {56, 112},  {52, 120},  {71, 101},  {48, 112},
                                            {112, 105}, {45, 157},  {69, 209},  {60, 100},  {100, 180}, {140, 250},
                                            {200, 180}, {180, 210}, {250, 120}, {100, 500}, {200, 200}, {70, 480},
                                            {180, 160}, {180, 230}, {280, 240}, {250, 440}, {230, 195}, {270, 400}};
constexpr Size kRingSizes[] = {{90, 90}, {225, 90}, {150, 150}, {165, 150}, {165, 165}};

std::optional<Size> optionalOf(const Size* size) { return size ? std::optional(*size) : std::nullopt; }

}  // namespace

// Sine gives x and cosine y because an aim of 0 points straight up; pi/2 gives (1, 0), to the
// right.
Vec2 directionOf(double radians) { return {std::sin(radians), std::cos(radians)}; }

double calcRotate(Vec2 origin, Vec2 target) {
  const Vec2 way = target - origin;
  return std::atan2(double{way.x}, double{way.y});
}

double calcTouchRotate(Vec2 origin, Vec2 target) {
  const double aim = calcRotate(origin, target);
  // A touch below and to the right at 3pi/4 becomes -5pi/4. One below and to the left is at or
  // under -pi/2 already.
  return target.y <= origin.y && aim > 0 ? aim - 2 * kPi : aim;
}

// The slant is the angle from the vertical, 0 to 90, and the signs choose the quadrant. In the
// server's field (0, 1) is down and gives 0, (-1, 0) gives 90 and (1, 1) gives 315. A step of no
// length gives 180.
float headingOf(Vec2 step) {
  const float slant = toDegrees(std::atan2(std::abs(step.x), std::abs(step.y)));
  if (step.x <= 0) return step.y <= 0 ? 180 - slant : slant;
  return step.y <= 0 ? 180 + slant : 360 - slant;
}

std::optional<Size> get_fish_size(int type) { return optionalOf(elementAt(kFishSizes, type)); }

std::optional<Size> get_special_fish_size(int ringIndex) { return optionalOf(elementAt(kRingSizes, ringIndex)); }

std::optional<Size> hitBoxOf(int type, int item) {
  // Type 52 takes the third ring size, 150 by 150. Type 40 with item 5 takes the size of type 5.
  return isSpecialRoundBird(type) ? get_special_fish_size(type - BIRD_TYPE_ONE) : get_fish_size(artTypeOf(type, item));
}

bool compute_collision(Vec2 center, Size box, double turn, Vec2 point, float radius) {
  const Vec2 way = point - center;
  const Vec2 half = box.center();
  if (std::abs(way.x) > half.x || std::abs(way.y) > half.y) return false;
  // Turns the offset into the box's own frame, where the nearest point of the box is a plain
  // clamp. With half sizes 10 and 50 and a quarter turn, the offset (0, 40) becomes (40, 0), 30
  // away from the box. A point inside is at distance 0 and touches with any radius from 0 up.
  const Vec2 local{way.x * std::cos(turn) + way.y * std::sin(turn), way.y * std::cos(turn) - way.x * std::sin(turn)};
  const Vec2 nearest{std::clamp(local.x, -half.x, half.x), std::clamp(local.y, -half.y, half.y)};
  return (local - nearest).length() <= radius;
}

std::string getGoldScale(Gold gold) {
  std::string text = fmt::format("{:.2f}", static_cast<double>(gold) / kGoldPerBean);
  // The decimal point stops the trimming, so whole beans keep their zeros: 1000000 goes from
  // "100.00" to "100." and then "100". 12500 gives "1.25".
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  // A tiny debt such as -10 rounds to "-0.00" and is trimmed to "-0".
  return text == "-0" ? "0" : text;
}

int getNewIndex() {
  constexpr int kLastIndex = 1000000;
  static int last = 0;
  // After 1000000 the remainder is 0, so the next id is 1; 0 is never given out.
  return last = last % kLastIndex + 1;
}

}  // namespace parlour::fish
