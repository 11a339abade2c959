/*
 * Shows a fish by the animations of its type and moves all swimming fish from one array. A node
 * enters the array with its record and move, and from then on the array's copy of the wait and the
 * pause is the one that counts, until both are written back as the node leaves. A finished move
 * hides the fish and calls its owner a little later. The ring form draws its fish as child
 * sprites, so it has its own ways to be born, die and flash.
 */
#include "client/app/Game/fish2d/FishNode.h"

#include "client/app/Game/fish2d/Effects.h"
#include "client/app/Game/fish2d/FishIndex.h"

namespace parlour::fish {
namespace {

constexpr int kLastSmallType = 19;
constexpr int kShadowOpacity = 100;
constexpr int kFlashTag = 1;
constexpr double kRemovalDelay = 0.25;

std::string_view firstPictureOf(int artType) { return artType <= kLastSmallType ? kClearDot : "Bird20_01.png"; }

}  // namespace

FishNode::FishNode(int artType) : Sprite(firstPictureOf(artType)), mType(artType) {}

void FishNode::reset() {
  // Comes first, since leaving the swimmers writes the wait and the pause back into the node,
  // which would undo their clearing below.
  dropMove();
  mFishModel.reset();
  mIsPause = false;
  waited_ = 0;
  mLock.reset();
  setColor(kWhite);
  setOpacity(255);
  setFlippedX(false);
  setScale(1);
  setRotation(0);
  setAnchor({0.5, 0.5});
}

void FishNode::dropMove() {
  unScheduleFish();
  mFishMove.reset();
}

void FishNode::appear(Sprite& sprite, bool shadow, double seconds) {
  sprite.setColor(shadow ? kBlack : kWhite);
  sprite.setOpacity(0);
  sprite.runAction(act::fadeTo(seconds, shadow ? kShadowOpacity : 255));
}

void FishNode::born(bool shadow) {
  stopAllActions();
  const FrameAnimation* swimming = findFishAnimation(mType);
  if (!swimming) return;
  loopAnimation(*this, swimming);
  mBirdSize = size();
  appear(*this, shadow, 0.5);
}

void FishNode::death() {
  stopAllActions();
  dropMove();
  loopAnimation(*this, findFishDeadAnimation(mType), 5);
}

namespace {

// Hits come many times a second, and their few lengths make the same actions again and again.
Action flashOf(double seconds) {
  static std::vector<std::pair<double, Action>> made;
  for (const auto& [length, action] : made) {
    if (length == seconds) return action;
  }
  return made.emplace_back(seconds, act::sequence({act::delay(seconds), act::tintTo(0, kWhite)})).second;
}

}  // namespace

void FishNode::flashRed(Node& node, double seconds) {
  // Ends the earlier flash, whose return to white would cut this one short. With flashes of 0.3
  // seconds, a second hit after 0.1 keeps the node red until 0.4.
  node.stopActionByTag(kFlashTag);
  node.setColor(kRed);
  node.runAction(flashOf(seconds), kFlashTag);
}

void FishNode::setHitRed(double seconds) { flashRed(*this, seconds); }

void FishNode::setRed() {
  stopAllActions();
  loopAnimation(*this, findFishAnimation(mType));
  appear(*this, false, 1);
  setColor(kRed);
}

// Nodes that outlive this array must not keep a pointer to it. Dropping only empties the slot, so
// the loop may go on over the array.
Swimmers::~Swimmers() {
  for (const Swimmer& swimmer : swimmers_) {
    if (swimmer.parts.node) drop(*swimmer.parts.node);
  }
}

Swimmers::Swimmer& Swimmers::of(const FishNode& node) { return swimmers_[node.swimmerPlace_]; }

// A node that already swims here keeps its place and its wait, and takes the move and the parts it has now.
void Swimmers::add(FishNode& node) {
  if (node.swimmers_ != this) {
    // Leaving another array first brings the wait and the pause back into the node, from where the
    // new slot takes them.
    node.unScheduleFish();
    node.swimmers_ = this;
    node.swimmerPlace_ = swimmers_.size();
    swimmers_.push_back({.waited = node.waited_, .paused = node.mIsPause});
  }
  const FisModel& fish = *node.mFishModel;
  Swimmer& swimmer = of(node);
  swimmer.parts = {&node, fish.shadow_.get(), fish.effect_.get(), fish.type_, fish.item_};
  swimmer.move = node.mFishMove.get();
  swimmer.delay = fish.path_delay_;
}

void Swimmers::drop(FishNode& node) {
  Swimmer& swimmer = of(node);
  node.waited_ = swimmer.waited;
  node.mIsPause = swimmer.paused;
  // The slot stays as a gap, so the places of the others still hold and a fish may leave in the
  // middle of a step.
  swimmer.parts.node = nullptr;
  node.swimmers_ = nullptr;
  ++gaps_;
}

void Swimmers::step(float seconds) {
  bool moved = false;
  // The count is taken beforehand, so a fish added during the walk waits for the next frame.
  for (std::size_t place = 0, count = swimmers_.size(); place < count; ++place) {
    Swimmer& swimmer = swimmers_[place];
    FishNode* node = swimmer.parts.node;
    if (!node || !node->onStage() || swimmer.paused) continue;
    runProtected("a fish's move", [&] {
      swimmer.waited += seconds;
      // With a delay of 0.5 and frames of 0.2 seconds, the third frame is the first to move the
      // fish, and by its full 0.2.
      if (swimmer.waited < swimmer.delay) return;
      // Asked before stepping, so the end of the path is shown for a frame before the fish is
      // hidden. The slot is empty after this call, hence the return.
      if (swimmer.move->isDone()) return node->hillAndDestory();
      swimmer.move->step(swimmer.parts, seconds);
      moved = true;
    });
  }
  if (moved) index_.noteChange();
  // Closes the gaps of those that have stopped once they are many, keeping the order.
  if (gaps_ <= swimmers_.size() / 4) return;
  std::size_t kept = 0;
  for (const Swimmer& swimmer : swimmers_) {
    if (!swimmer.parts.node) continue;
    swimmer.parts.node->swimmerPlace_ = kept;
    swimmers_[kept++] = swimmer;
  }
  swimmers_.resize(kept);
  gaps_ = 0;
}

void FishNode::pauseFish(bool paused) {
  // Kept in both places: the step reads the array's copy, and a node that is not swimming carries
  // its own into the array later.
  mIsPause = paused;
  if (swimmers_) swimmers_->of(*this).paused = paused;
}

void FishNode::swim(Swimmers& swimmers, FishRecord fish, std::unique_ptr<Action_Bird_Move> move,
                    std::function<void()> onGone) {
  mFishModel = std::move(fish);
  mFishMove = std::move(move);
  onGone_ = std::move(onGone);
  swimmers.add(*this);
}

void FishNode::setMoveSpeed(float speed) {
  if (mFishMove) mFishMove->setSpeed(speed);
}

void FishNode::hillAndDestory() {
  unScheduleFish();
  mFishModel->live_ = false;
  setVisible(false);
  if (mFishModel->shadow_) mFishModel->shadow_->setVisible(false);
  if (mFishModel->effect_) mFishModel->effect_->setVisible(false);
  // The fish is hidden and no longer live at once, but its nodes and its entry in the books stay
  // until this call.
  after(kRemovalDelay, onGone_);
}

bool FishNode::touches(Vec2 point, float radius) const {
  // A node without a record, or a type without a hit box, is never touched.
  const auto box = mFishModel ? hitBoxOf(mFishModel->type_, mFishModel->item_) : std::nullopt;
  return box && compute_collision(getScenePostion(), *box, toNetRotation(rotation()), point, radius);
}

void FishNode::setLock(bool locked, int chair) {
  if (inRange(chair, 0, GAME_PLAYER - 1)) mLock[chair] = locked;
}

Vec2 SpecialFishNode::getFishPostion(int member) const {
  constexpr float kRadii[] = {0, 0, 80, 85, 95};
  const int onRing = std::min(mFishNum, 4);
  // Also keeps the division below from a ring of 0. Three members stand 85 from the middle at 0,
  // 120 and 240 degrees; a fifth member and later ones land in the middle.
  if (member >= onRing) return {};
  const float angle = toRadians(360.f * static_cast<float>(member) / static_cast<float>(onRing));
  return Vec2(std::cos(angle), std::sin(angle)) * kRadii[onRing];
}

void SpecialFishNode::addMembers(Node& holder, const FrameAnimation* animation, double speed) const {
  // The holder may be a pooled node or an effect that already has members, which would otherwise
  // pile up.
  holder.removeAllChildren();
  for (int member = 0; member < mFishNum; ++member) {
    auto* sprite = holder.add<Sprite>();
    sprite->setPosition(holder.anchorInPoints() + getFishPostion(member));
    loopAnimation(*sprite, animation, speed);
  }
}

void SpecialFishNode::setEffect(Node& effect, const FrameAnimation* animation) const {
  addMembers(effect, animation, 1);
}

void SpecialFishNode::reset() {
  FishNode::reset();
  removeAllChildren();
  mFishNum = 0;
}

void SpecialFishNode::born(bool shadow) {
  stopAllActions();
  addMembers(*this, findFishAnimation(getType()), 1);
  // The cast holds because the children have just been replaced by sprites.
  for (Node* member : children()) appear(static_cast<Sprite&>(*member), shadow, 1);
}

void SpecialFishNode::death() {
  stopAllActions();
  dropMove();
  addMembers(*this, findFishDeadAnimation(getType()), 2);
}

void SpecialFishNode::setHitRed(double seconds) {
  // The tag is looked up on each member, so every one restarts its own flash.
  for (Node* member : children()) flashRed(*member, seconds);
}

}  // namespace parlour::fish
