/*
 * Moves fish step by step and animates their death. Each step advances elapsed_, works out a
 * position in the server's coordinates and converts it for the nodes. The rotation comes from a
 * path's own angle or from the heading between the new position and m_ptLast, so that field has to
 * be kept current. The move classes differ in how they find the position, while shared helpers
 * place the shadow and the effect. The death animations are separate timed actions on a single
 * node.
 */
#include "client/app/Game/fish2d/ActionCustom.h"

#include "client/app/Game/fish2d/FishNode.h"
#include "engine/Checked.h"
#include "engine/Stage.h"

namespace parlour::fish {
namespace {

constexpr Vec2 kShadowOffset{20, -20};
constexpr float kUpright = 180;
constexpr double kDyingStep = 0.02;
constexpr int kDyingSteps = 60;

// In seconds: 300 units at speed 100 take 3.
double travelTime(Vec2 from, Vec2 to, float speed) { return divideOr((to - from).length(), speed); }

float shareOf(double part, double whole) { return static_cast<float>(divideOr(part, whole)); }

void placeWithShadow(const FishParts& fish, Vec2 position) {
  // The shadow's offset is added after the conversion, so it is the same on the screen wherever
  // the fish is.
  fish.node->setPosition(toScreen(position));
  if (fish.shadow) fish.shadow->setPosition(toScreen(position) + kShadowOffset);
}

void turnWithShadow(const FishParts& fish, float rotation, bool facesLeft) {
  // Upright types are held at 180 degrees and mirrored to face their way; the others turn freely
  // and their flip is left alone.
  const bool upright = isNeedGoStraightBird(fish.type);
  const auto turn = [&](FishNode& node) {
    node.setRotation(upright ? kUpright : rotation);
    if (upright) node.setFlippedX(facesLeft);
  };
  turn(*fish.node);
  if (fish.shadow) turn(*fish.shadow);
}

void turnOneDegree(Node& node) { node.setRotation(node.rotation() + 1); }

void spinEffect(const FishParts& fish) {
  if (!fish.effect) return;
  fish.effect->setPosition(fish.node->position());
  turnOneDegree(*fish.effect);
}

// Reads the node's position, and for an ingot its rotation, so the node has to be placed first.
// Only the special round types use ringRotation.
void carryEffect(const FishParts& fish, float ringRotation) {
  if (!fish.effect) return;
  if (fish.type == BIRD_TYPE_INGOT) {
    fish.effect->setPosition(ingotBadgePlace(fish.node->position(), fish.node->rotation()));
    fish.effect->setRotation(fish.node->rotation() + 90);
  } else if (isSpecialRoundBird(fish.type)) {
    fish.effect->setPosition(fish.node->position());
    fish.effect->setRotation(ringRotation);
    for (Node* member : fish.effect->children()) turnOneDegree(*member);
  } else {
    spinEffect(fish);
  }
}

bool keepsItsRotation(const FishParts& fish) {
  return !isSpecialBird(fish.type) && (inRange(fish.item, 5, 6) || inRange(fish.item, 9, 11));
}

// 60 steps of 0.02 s make up the 1.2 s of kDyingSeconds. The delay comes first, so nothing changes
// at the very start.
Action whileDying(std::function<void()> step) {
  return act::repeat(act::sequence({act::delay(kDyingStep), act::call(std::move(step))}), kDyingSteps);
}

// The turn-and-flip of a dying fish: a turn every 0.08 s, and for five of them a somersault instead.
struct Wobble {
  double elapsed = 0;
  // Turns made so far. The next is due once elapsed exceeds 0.08 times this, so the first comes
  // with the first step.
  int mNumber = 0;
  float mSignDregress = 45;

  void step(Sprite& sprite) {
    elapsed += kDyingStep;
    if (0.08 * mNumber >= elapsed) return;
    float rotation = sprite.rotation() + mSignDregress;
    if (inRange(mNumber, 8, 12)) {
      // Takes the ordinary turn back out and leaves a half turn: from 100 with a turn of 45, 145 +
      // 180 - 45 = 280.
      rotation += (rotation > 180 ? -180.f : 180.f) - mSignDregress;
    } else if (rotation > 360 || rotation < 0) {
      // Back into range and then the other way round: 350 + 45 = 395 becomes 215, and the next
      // turn is by -45.
      rotation += rotation > 360 ? -180 : 180;
      mSignDregress = -mSignDregress;
    }
    ++mNumber;
    sprite.setFlippedX(true);
    sprite.setRotation(rotation);
  }
};

}  // namespace

Vec2 ingotBadgePlace(Vec2 center, float rotation) { return center + directionOf(toNetRotation(rotation + 90)) * 30; }

void Action_Bird_Move::move_angle(const FishParts& fish, Vec2 position) {
  const Vec2 last = std::exchange(m_ptLast, position);
  const float heading = headingOf(position - last);
  // Equal x, as in a move straight up or down, counts as facing left.
  turnWithShadow(fish, heading, last.x >= position.x);
  if (fish.effect) fish.effect->setRotation(heading);
}

void Action_Bird_Move::settleHeading(const FishParts& fish, Vec2 position) {
  // From the second call on both ends are real positions, so three turns are enough to leave the
  // true heading.
  if (m_setAngleCount < 3) {
    ++m_setAngleCount;
    move_angle(fish, position);
  }
  m_ptLast = position;
}

// The base is built before the member, so points is still valid for size() when the duration is
// worked out.
Action_Move_Point::Action_Move_Point(float speed, std::shared_ptr<const FishPath> points)
    : Action_Bird_Move(BIRD_FRAME_SPEED * static_cast<double>(points->size()), speed),
      move_points_(std::move(points)) {}

void Action_Move_Point::step(const FishParts& fish, float seconds) {
  // Speed scales the clock: at speed 2 the path ends in half its duration, and setSpeed acts from
  // the next step.
  elapsed_ += seconds * bird_speed_;
  const Move_Point point = pointAlong(*move_points_, elapsed_ / BIRD_FRAME_SPEED);
  const float rotation = keepsItsRotation(fish) ? 0 : 360 - point.angle_;
  // Compares the old place with the new one, so it has to come before the node is moved.
  const bool facesLeft = isReverseAtGoStraightBird(fish.node->position(), point.position_);
  placeWithShadow(fish, point.position_);
  turnWithShadow(fish, rotation, facesLeft);
  carryEffect(fish, rotation);
  fish.node->setVisible(!isDone());
}

Action_Bird_Move_Linear::Action_Bird_Move_Linear(float speed, Vec2 start, Vec2 end)
    : Action_Bird_Move(travelTime(start, end, speed), speed), start_(start), end_(end) {}

void Action_Bird_Move_Linear::step(const FishParts& fish, float seconds) {
  elapsed_ += seconds;
  const Vec2 position = mix(start_, end_, shareOf(elapsed_, duration_));
  placeWithShadow(fish, position);
  // Has to run before settleHeading, while m_ptLast is still the previous position. exchange
  // stores this step's displacement and returns the one before it, so the ring's heading lags by
  // one step.
  carryEffect(fish, headingOf(std::exchange(lastStep_, position - m_ptLast)));
  settleHeading(fish, position);
}

Action_Bird_Round_Move::Action_Bird_Round_Move(float speed, const Circle& circle)
    : Action_Bird_Move(circle.rotate_duration_ + circle.move_duration_, speed), circle_(circle) {}

void Action_Bird_Round_Move::step(const FishParts& fish, float seconds) {
  elapsed_ += seconds;
  const float share = shareOf(elapsed_, duration_);
  const auto unit = [](float radians) { return Vec2(std::cos(radians), std::sin(radians)); };
  const float angle = circle_.start_angle_ + circle_.rotate_angle_ * share;
  // The servers count on this: the circle lasts as many seconds as its sweep has radians, and the way out is measured
  // by the step, not by the second.
  const bool circling = elapsed_ < circle_.rotate_angle_;
  // Added to the node's present place on each step, at a quarter turn from the start angle: speed
  // 100 at share 0.8 goes 100 * 0.8 / 4 = 20 units.
  const Vec2 wayOut = unit(circle_.start_angle_ + toRadians(90)) * (bird_speed_ * share / 4);
  const Vec2 position =
      circling ? circle_.center_ + unit(angle) * circle_.radius_ : toNetPoint(fish.node->position()) + wayOut;
  placeWithShadow(fish, position);
  spinEffect(fish);
  // Only a circle of radius 0 goes on below: the fish spins on the spot, with no displacement to
  // give a heading, so the angle itself becomes its rotation.
  if (!circling || circle_.radius_ != 0) return move_angle(fish, position);

  fish.node->setRotation(toDegrees(angle));
  if (fish.shadow) fish.shadow->setRotation(toDegrees(angle));
  spinEffect(fish);
}

Action_Bird_Move_Pause_Linear::Action_Bird_Move_Pause_Linear(float speed, float pauseTime, Vec2 start, Vec2 pause,
                                                             Vec2 end)
    : Action_Bird_Move(0, speed),
      start_(start),
      pause_(pause),
      end_(end),
      front_time_(travelTime(start, pause, speed)),
      pause_time_(pauseTime),
      back_time_(travelTime(pause, end, speed)) {
  // Set here because the base is built before the three times exist.
  duration_ = front_time_ + pause_time_ + back_time_;
}

void Action_Bird_Move_Pause_Linear::step(const FishParts& fish, float seconds) {
  elapsed_ += seconds;
  // Time spent on the second leg: with 2 s to the pause and 1 s of rest, 3.5 s elapsed gives 0.5.
  const double sinceRest = elapsed_ - front_time_ - pause_time_;
  const bool arriving = elapsed_ <= front_time_;
  // Leaving here keeps the rest from using up the three turns of settleHeading.
  if (!arriving && sinceRest <= 0) return;
  const Vec2 position = arriving ? mix(start_, pause_, shareOf(elapsed_, front_time_))
                                 : mix(pause_, end_, shareOf(sinceRest, back_time_));
  fish.node->setPosition(toScreen(position));
  settleHeading(fish, position);
}

Action Shake(Node& node, int strength) {
  // Each jitter starts from the place held when the action was made, so the offsets do not add up.
  // The node has to outlive the action.
  return whileDying([&node, home = node.position(), strength] {
    Random& random = stage().random();
    node.setPosition(home + Vec2{random.between(-strength, strength), random.between(-strength, strength)});
  });
}

Action BirdDeathAction(Sprite& sprite) {
  // The shared pointer carries the state from step to step, even if the callable is copied.
  return whileDying([&sprite, wobble = std::make_shared<Wobble>()] { wobble->step(sprite); });
}

}  // namespace parlour::fish
