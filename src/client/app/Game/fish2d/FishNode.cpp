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

Swimmers::~Swimmers() {
  for (FishNode* node : nodes_) {
    if (node) node->swimmers_ = nullptr;
  }
}

void Swimmers::add(FishNode& node) {
  if (node.swimmers_ == this) return;
  node.unScheduleFish();
  node.swimmers_ = this;
  node.swimmerPlace_ = nodes_.size();
  nodes_.push_back(&node);
}

void Swimmers::drop(FishNode& node) {
  nodes_[node.swimmerPlace_] = nullptr;
  node.swimmers_ = nullptr;
  ++gaps_;
}

void Swimmers::step(float seconds) {
  for (std::size_t place = 0, count = nodes_.size(); place < count; ++place) {
    FishNode* node = nodes_[place];
    if (node && node->onStage()) runProtected("a fish's move", [&] { node->update(seconds); });
  }
  // Closes the gaps of those that have stopped once they are many, keeping the order.
  if (gaps_ <= nodes_.size() / 4) return;
  std::size_t kept = 0;
  for (FishNode* node : nodes_) {
    if (!node) continue;
    node->swimmerPlace_ = kept;
    nodes_[kept++] = node;
  }
  nodes_.resize(kept);
  gaps_ = 0;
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

void FishNode::update(float seconds) {
  if (mIsPause) return;
  waited_ += seconds;
  if (waited_ < mFishModel->path_delay_) return;
  if (mFishMove->isDone()) return hillAndDestory();
  mFishMove->step(*mFishModel, *this, seconds);
  FishIndex::noteChange();
}

void FishNode::hillAndDestory() {
  unScheduleFish();
  mFishModel->live_ = false;
  setVisible(false);
  if (mFishModel->shadow_) mFishModel->shadow_->setVisible(false);
  if (mFishModel->effect_) mFishModel->effect_->setVisible(false);
  after(kRemovalDelay, onGone_);
}

bool FishNode::touches(Vec2 point, float radius) const {
  const auto box = mFishModel ? hitBoxOf(mFishModel->type_, mFishModel->item_) : std::nullopt;
  return box && compute_collision(getScenePostion(), *box, toNetRotation(rotation()), point, radius);
}

void FishNode::setLock(bool locked, int chair) {
  if (inRange(chair, 0, GAME_PLAYER - 1)) mLock[chair] = locked;
}

Vec2 SpecialFishNode::getFishPostion(int member) const {
  constexpr float kRadii[] = {0, 0, 80, 85, 95};
  const int onRing = std::min(mFishNum, 4);
  if (member >= onRing) return {};
  const float angle = toRadians(360.f * static_cast<float>(member) / static_cast<float>(onRing));
  return Vec2(std::cos(angle), std::sin(angle)) * kRadii[onRing];
}

void SpecialFishNode::addMembers(Node& holder, const FrameAnimation* animation, double speed) const {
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
  for (Node* member : children()) appear(static_cast<Sprite&>(*member), shadow, 1);
}

void SpecialFishNode::death() {
  stopAllActions();
  dropMove();
  addMembers(*this, findFishDeadAnimation(getType()), 2);
}

void SpecialFishNode::setHitRed(double seconds) {
  for (Node* member : children()) flashRed(*member, seconds);
}

}  // namespace parlour::fish
