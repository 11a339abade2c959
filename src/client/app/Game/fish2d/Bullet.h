#pragma once

#include "client/app/Game/fish2d/GameFrame.h"

namespace parlour::fish {

// A bullet in flight, with its shadow in tow. It has no range: the field's edges reflect it until it hits.
class Bullet : public Sprite {
 public:
  struct Launch {
    int chair, level;
    Vec2 position;
    // Radians, clockwise from straight up.
    double direction;
    float speed;
  };

  // `onFrame` runs on every frame until `land`.
  void launch(const Launch& launch, Sprite* shadow, std::function<void(float)> onFrame);
  // Returns the shadow.
  Sprite* land();

  // One frame's flight, after `target` if there is one. Returns the fish that it has hit, or null.
  FisModel* fly(float seconds, const GameFrame& table, FisModel* target);

  int chair() const { return mChairId; }
  int level() const { return mBulletLevel; }
  // 1 to 3: its picture, and the kind of its net.
  int imageIndex() const { return getCannonTypeByLevel(mBulletLevel) + 1; }

 private:
  // False when it has rebounded.
  bool normalUpdate(float seconds);
  bool followFish(float seconds, const FisModel& fish);
  bool collisionToOneFish(const FisModel& fish) const;
  void place(Vec2 position);

  int mChairId = 0;
  int mBulletLevel = 0;
  double mRotation = 0;
  float mBulletSpeed = 0;
  Handle<Sprite> m_shadowNode;
  Timer flight_;
};

}  // namespace parlour::fish
