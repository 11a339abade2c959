/*
 * Flies one bullet frame by frame and finds the fish it touches. `launch` stores the shot, dresses
 * the bullet and its shadow and starts the frame timer, whose callback drives `fly`. That turns
 * the bullet after a target or lets it run straight, moves it through `place`, then tests for a
 * hit. `land` ends the flight and gives up the shadow, so nothing may call `place` again before
 * the next `launch`.
 */
#include "client/app/Game/fish2d/Bullet.h"

#include <fmt/core.h>

#include "client/app/Game/fish2d/FishNode.h"

namespace parlour::fish {
namespace {

constexpr Vec2 kShadowOffset{15, -15};
constexpr float kRadius = 10;
// Even the largest fish is hit only this near its middle.
constexpr float kReach = 100;

// Mirrors a coordinate that has crossed either edge.
bool reflect(float& value, float limit) {
  if (value >= 0 && value <= limit) return false;
  // With a limit of 1000, 1010 comes back as 990, and -4 as 4. One mirroring is enough while a
  // frame's step is shorter than the field.
  value = value < 0 ? -value : 2 * limit - value;
  return true;
}

}  // namespace

void Bullet::launch(const Launch& launch, Sprite* shadow, std::function<void(float)> onFrame) {
  mChairId = launch.chair;
  mBulletLevel = launch.level;
  mRotation = launch.direction;
  mBulletSpeed = launch.speed;
  m_shadowNode = shadow;
  setImage(fmt::format("c2d_bullet_0{}.png", imageIndex()));
  shadow->setImage(image());
  shadow->setColor(kBlack);
  static const Action appear = act::fadeTo(0.05, 255);
  static const Action appearShadow = act::fadeTo(0.05, 100);
  runAction(appear);
  shadow->runAction(appearShadow);
  place(launch.position);
  flight_ = everyFrame(std::move(onFrame));
}

Sprite* Bullet::land() {
  flight_.cancel();
  return std::exchange(m_shadowNode, {}).get();
}

void Bullet::place(Vec2 position) {
  setPosition(position);
  // The picture points right while direction 0 is straight up, hence the quarter turn.
  setRotation(toScreenRotation(mRotation) - 90);
  m_shadowNode->setPosition(position + kShadowOffset);
  m_shadowNode->setRotation(rotation());
}

FisModel* Bullet::fly(float seconds, const GameFrame& table, FisModel* target) {
  if (!target) {
    normalUpdate(seconds);
  } else if (followFish(seconds, *target)) {
    // While it follows a fish the bullet passes through all others. Once `followFish` gives false,
    // any live fish near it can be hit.
    return collisionToOneFish(*target) ? target : nullptr;
  }
  return table.m_fishIndex.firstNear(table.m_InViewFishs, position(), kReach,
                                     [this](const FisModel& fish) { return fish.live_ && collisionToOneFish(fish); });
}

bool Bullet::normalUpdate(float seconds) {
  Vec2 next = position() + directionOf(mRotation) * (mBulletSpeed * seconds);
  const bool offSide = reflect(next.x, kRevolutionWidth);
  const bool offEnd = reflect(next.y, kRevolutionHeight);
  // Angles run clockwise from up, so negating one turns only its sideways part and taking it from
  // pi turns only its upward part. A bullet at 30 degrees leaves a side at -30 and the top at 150.
  if (offSide) mRotation = -mRotation;
  if (offEnd) mRotation = kPi - mRotation;
  place(next);
  return !offSide && !offEnd;
}

// False when the bullet has lost its fish for this frame.
bool Bullet::followFish(float seconds, const FisModel& fish) {
  if (!fish.node_ || fish.node_->isOutWindow()) return false;
  mRotation = calcRotate(position(), fish.node_->getScenePostion());
  return normalUpdate(seconds);
}

bool Bullet::collisionToOneFish(const FisModel& fish) const {
  const FishNode* node = fish.node_.get();
  if (!node) return false;
  const Vec2 way = node->getScenePostion() - position();
  return std::abs(way.x) <= kReach && std::abs(way.y) <= kReach && !node->isOutWindow() &&
         node->touches(position(), kRadius);
}

}  // namespace parlour::fish
