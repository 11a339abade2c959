#pragma once

#include <bitset>

#include "client/app/Game/fish2d/ActionCustom.h"

namespace parlour::fish {

class FishIndex;
class FishNode;

// The fish whose moves a layer steps, in one walk a frame in the order they started to swim. A crowded table has
// hundreds of them, and a timer each would scatter their steps over as many callbacks. The nodes must outlive it, or
// leave it first; a fish's shadow and effect must stay while it swims.
class Swimmers {
 public:
  // Tells `index` when they have moved.
  explicit Swimmers(FishIndex& index) : index_(index) {}
  Swimmers(const Swimmers&) = delete;
  Swimmers& operator=(const Swimmers&) = delete;
  ~Swimmers();

  // Steps the fish on the stage. Those that start during the walk are first stepped in the next one.
  void step(float seconds);

 private:
  friend class FishNode;

  // What the step of one fish reads besides the nodes that it moves, kept side by side with the others' so that the
  // walk reads it in order. The node keeps the wait and the pause while it does not swim.
  struct Swimmer {
    FishParts parts;
    Action_Bird_Move* move;
    double waited;
    float delay;
    bool paused;
  };

  void add(FishNode& node);
  void drop(FishNode& node);
  Swimmer& of(const FishNode& node);

  FishIndex& index_;
  std::vector<Swimmer> swimmers_;
  std::size_t gaps_ = 0;
};

// The picture of a fish, or of its shadow. The main node of a fish also steps its move.
class FishNode : public Sprite {
 public:
  explicit FishNode(int artType);
  ~FishNode() override { unScheduleFish(); }

  // Makes a node from a pool as good as new.
  virtual void reset();
  // Starts swimming on the spot, fading in.
  virtual void born(bool shadow);
  virtual void death();
  virtual void setHitRed(double seconds);
  void setRed();

  // Moves the fish, stepped by `swimmers`, once its delay has passed. `onGone` runs shortly after the move has ended.
  void swim(Swimmers& swimmers, FishRecord fish, std::unique_ptr<Action_Bird_Move> move, std::function<void()> onGone);
  void unScheduleFish() {
    if (swimmers_) swimmers_->drop(*this);
  }
  void pauseFish(bool paused);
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
  void hillAndDestory();

  FishRecord mFishModel;
  std::unique_ptr<Action_Bird_Move> mFishMove;
  double waited_ = 0;
  bool mIsPause = false;
  int mType;
  Size mBirdSize;
  std::function<void()> onGone_;
  std::bitset<GAME_PLAYER> mLock;
  // Where it is among the swimmers, while it swims.
  Swimmers* swimmers_ = nullptr;
  std::size_t swimmerPlace_ = 0;

  friend class Swimmers;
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
