#pragma once

// The laws by which fish move. A fish's node steps its move by hand, so that a freeze simply stops stepping. Inside a
// move, positions are the server's.

#include "client/app/Game/fish2d/FishModel.h"
#include "client/app/Game/fish2d/rules/FishPath.h"

namespace parlour::fish {

class FishNode;

// The nodes that a move places, and what of the fish decides how. The layer keeps the shadow and the effect while the
// fish swims.
struct FishParts {
  FishNode* node;
  FishNode* shadow;
  Sprite* effect;
  int type, item;
};

// Where an ingot's badge sits beside a node that is turned by `rotation` degrees.
Vec2 ingotBadgePlace(Vec2 center, float rotation);

class Action_Bird_Move {
 public:
  virtual ~Action_Bird_Move() = default;

  virtual void step(const FishParts& fish, float seconds) = 0;
  bool isDone() const { return !(elapsed_ < duration_); }
  void setSpeed(float speed) { bird_speed_ = speed; }

 protected:
  Action_Bird_Move(double duration, float speed) : duration_(duration), bird_speed_(speed) {}

  // Turns the fish along its way from the last position given here.
  void move_angle(const FishParts& fish, Vec2 position);
  // A straight way needs that only at its start. The first heading, taken from the field's corner, is wrong.
  void settleHeading(const FishParts& fish, Vec2 position);

  double duration_;
  double elapsed_ = 0;
  float bird_speed_;
  Vec2 m_ptLast;

 private:
  int m_setAngleCount = 0;
};

// Along the points of a path, one every BIRD_FRAME_SPEED seconds at speed 1. The fish on one path share its points.
class Action_Move_Point : public Action_Bird_Move {
 public:
  Action_Move_Point(float speed, std::shared_ptr<const FishPath> points);
  void step(const FishParts& fish, float seconds) override;

 private:
  std::shared_ptr<const FishPath> move_points_;
};

class Action_Bird_Move_Linear : public Action_Bird_Move {
 public:
  Action_Bird_Move_Linear(float speed, Vec2 start, Vec2 end);
  void step(const FishParts& fish, float seconds) override;

 private:
  Vec2 start_, end_;
  Vec2 lastStep_;
};

// On a circle, and then straight on with growing speed.
class Action_Bird_Round_Move : public Action_Bird_Move {
 public:
  struct Circle {
    Vec2 center_;
    float radius_, rotate_duration_, start_angle_, rotate_angle_, move_duration_;
  };

  Action_Bird_Round_Move(float speed, const Circle& circle);
  void step(const FishParts& fish, float seconds) override;

 private:
  Circle circle_;
};

// Straight to a point, a rest, and straight on. It moves the fish alone, not its shadow or effect.
class Action_Bird_Move_Pause_Linear : public Action_Bird_Move {
 public:
  Action_Bird_Move_Pause_Linear(float speed, float pauseTime, Vec2 start, Vec2 pause, Vec2 end);
  void step(const FishParts& fish, float seconds) override;

 private:
  Vec2 start_, pause_, end_;
  double front_time_, pause_time_, back_time_;
};

// What a dying fish does for these seconds: jitter about where it is, and turn and flip.
inline constexpr double kDyingSeconds = 1.2;
Action Shake(Node& node, int strength);
Action BirdDeathAction(Sprite& sprite);

}  // namespace parlour::fish
