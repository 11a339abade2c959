#pragma once

#include <bitset>

#include "client/app/Game/fish2d/ActionCustom.h"

namespace parlour::fish {

// The picture of a fish, or of its shadow. The main node of a fish also steps its move.
class FishNode : public Sprite {
 public:
  explicit FishNode(int artType);

  // Makes a node from a pool as good as new.
  virtual void reset();
  // Starts swimming on the spot, fading in.
  virtual void born(bool shadow);
  virtual void death();
  virtual void setHitRed(double seconds);
  void setRed();

  // Moves the fish once its delay has passed. `onGone` runs shortly after the move has ended.
  void swim(FishRecord fish, std::unique_ptr<Action_Bird_Move> move, std::function<void()> onGone);
  void unScheduleFish() { m_schedule.cancel(); }
  void pauseFish(bool paused) { mIsPause = paused; }
  void setMoveSpeed(float speed);

  int getType() const { return mType; }
  // Null for a shadow, a dying copy and a preview.
  const FishRecord& model() const { return mFishModel; }
  // The part of the first frame that the body takes.
  Size getSize() const { return {mBirdSize.width * 0.75f, mBirdSize.height * 0.75f}; }
  Vec2 getScenePostion() const { return parent() ? position() + parent()->position() : position(); }
  bool isOutWindow() const { return !visible() || !kField.contains(getScenePostion()); }
  // Whether a circle touches the fish's hit box.
  bool touches(Vec2 point, float radius) const;

  void setLock(bool locked, int chair);
  bool isLockedBy(int chair) const { return inRange(chair, 0, GAME_PLAYER - 1) && mLock[chair]; }

 protected:
  static void appear(Sprite& sprite, bool shadow, double seconds);
  static void flashRed(Node& node, double seconds);
  void dropMove();

 private:
  void update(float seconds);
  void hillAndDestory();

  int mType;
  Size mBirdSize;
  FishRecord mFishModel;
  std::unique_ptr<Action_Bird_Move> mFishMove;
  std::function<void()> onGone_;
  double waited_ = 0;
  bool mIsPause = false;
  std::bitset<GAME_PLAYER> mLock;
  Timer m_schedule;
};

// A ring of one to five fish of one kind that move as one.
class SpecialFishNode : public FishNode {
 public:
  using FishNode::FishNode;

  void setFishNum(int members) { mFishNum = members; }
  // From the anchor point.
  Vec2 getFishPostion(int member) const;
  // Gives `effect` one looping copy of the animation for each member.
  void setEffect(Node& effect, const FrameAnimation* animation) const;

  void reset() override;
  void born(bool shadow) override;
  void death() override;
  void setHitRed(double seconds) override;

 private:
  void addMembers(Node& holder, const FrameAnimation* animation, double speed) const;

  int mFishNum = 0;
};

// A picture of nothing, for a node that only holds others.
inline constexpr std::string_view kClearDot = "img_toumingdian_1.png";
inline constexpr Color kRed{255, 0, 0};

}  // namespace parlour::fish
