#pragma once

// The fishing table's vocabulary and geometry. In names, "bird" means a fish.

#include <cstdint>
#include <numbers>
#include <optional>
#include <string>

#include "engine/Geometry.h"

namespace parlour::fish {

// Ten-thousandths of a gold bean.
using Gold = std::int64_t;
inline constexpr Gold kGoldPerBean = 10000;

inline constexpr float kRevolutionWidth = 1334;
inline constexpr float kRevolutionHeight = 750;
inline constexpr Rect kField{0, 0, kRevolutionWidth, kRevolutionHeight};
inline constexpr double kPi = std::numbers::pi;

inline constexpr int GAME_PLAYER = 4;
inline constexpr int INVALID_CHAIR = 65535;
inline constexpr int kSceneCount = 3;
inline constexpr int kNoFish = -1;

// Ordinary fish are the types below MAX_BIRD_TYPE. The special ones borrow the looks of the ordinary type in `item_`.
inline constexpr int MAX_BIRD_TYPE = 30;
inline constexpr int BIRD_PAUSE = 18;
inline constexpr int kBurstFish = 28;
inline constexpr int BOSS_FISH = 29;
inline constexpr int BIRD_TYPE_CHAIN = 40;
inline constexpr int BIRD_TYPE_RED = 41;
inline constexpr int BIRD_TYPE_INGOT = 42;
inline constexpr int BIRD_TYPE_ONE = 50;
inline constexpr int BIRD_TYPE_FIVE = 54;
// The `item_` of an ordinary fish that is drawn above its neighbours.
inline constexpr int BIRD_ITEM_ZORDER_0 = 200;

enum BulletKind : std::uint32_t { BULLET_PENETRATE = 1, BULLET_DOUBLE = 2, BULLET_Fury = 4 };
enum class Skill { Summon = 1, AutoFire, Fury, Freeze, Lock };

inline constexpr int BULLETCOUNT_MAX = 40;
// Seconds between two points of a path.
inline constexpr double BIRD_FRAME_SPEED = 0.26;
inline constexpr float BIRD_MOVE_NORMAL = 1;
inline constexpr float BIRD_MOVE_RUN_AWAY = 40;

constexpr bool inRange(int value, int first, int last) { return value >= first && value <= last; }
constexpr bool isSpecialRoundBird(int type) { return inRange(type, BIRD_TYPE_ONE, BIRD_TYPE_FIVE); }
constexpr bool isSpecialBird(int type) {
  return inRange(type, BIRD_TYPE_CHAIN, BIRD_TYPE_INGOT) || isSpecialRoundBird(type);
}
// These stay upright and are mirrored, not turned, to face their way.
constexpr bool isNeedGoStraightBird(int type) { return inRange(type, 24, 28); }
constexpr bool isFishNeedNarrowing(int type) { return type == 18 || type == 19 || type == 27; }
constexpr bool isReverseAtGoStraightBird(Vec2 from, Vec2 to) { return to.x < from.x; }
constexpr int ringSizeOf(int type) { return isSpecialRoundBird(type) ? type - BIRD_TYPE_ONE + 1 : 0; }
constexpr int artTypeOf(int type, int item) { return isSpecialBird(type) ? item : type; }
// The upper two seats are drawn upside down.
constexpr bool isTopRow(int viewChair) { return viewChair == 0 || viewChair == 1; }

// The server's y runs downward.
constexpr Vec2 toScreen(Vec2 net) { return {net.x, kRevolutionHeight - net.y}; }
constexpr Vec2 toNetPoint(Vec2 screen) { return toScreen(screen); }
constexpr double toNetRotation(double degrees) { return degrees * kPi / 180; }
constexpr float toScreenRotation(double radians) { return static_cast<float>(radians * 180 / kPi); }
// The unit vector on the screen for an aim.
Vec2 directionOf(double radians);

// The aim from one point of the screen to another: 0 straight up, clockwise, above -pi and up to pi.
double calcRotate(Vec2 origin, Vec2 target);
// The aim of a touch. One that is not above the origin comes out at or below -pi/2, out of the cannon's reach.
double calcTouchRotate(Vec2 origin, Vec2 target);
// The rotation that makes a fish face along a step in the server's field. Fish art faces down at 0.
float headingOf(Vec2 step);

std::optional<Size> get_fish_size(int type);
std::optional<Size> get_special_fish_size(int ringIndex);
// Nothing for a fish of an unknown kind, which cannot be hit.
std::optional<Size> hitBoxOf(int type, int item);
// Whether a circle touches a turned box. Its centre must also lie in the unturned box.
bool compute_collision(Vec2 center, Size box, double turn, Vec2 point, float radius);

// In beans, with at most two decimals and no trailing zeros.
std::string getGoldScale(Gold gold);

// The next of the ids that run from 1 to a million, and then start again, for as long as the program runs.
int getNewIndex();

}  // namespace parlour::fish
