/*
 * Copies a server record into the table's books, gives it a body, a shadow and perhaps an effect,
 * and hands the body to the swimmers, which are stepped every frame. A fish that is replaced by a
 * namesake or has finished its move leaves through the same method as a killed one, which gives
 * its nodes back to their pool before the record goes. Both adding and removing tell the index
 * that the books have changed.
 */
#include "client/app/Game/fish2d/FishLayer.h"

#include <bit>

#include "client/app/Game/fish2d/Effects.h"
#include "engine/Checked.h"

namespace parlour::fish {
namespace {

constexpr Vec2 kOffField = toScreen({-3000, -3000});
constexpr int kFirstWithoutEffect = 17;
constexpr int kFirstUpperType = 20;
constexpr int kDyingZOrder = 10;
constexpr int kJitter = 5;

float anchorHeightOf(int type) {
  if (type == 16 || type == 17 || type == 20) return 0.25f;
  if (type == 22) return 0.4f;
  return type == 25 || type == 27 ? 0.6f : 0.5f;
}

bool wearsEffectOnTop(int type) { return type == BIRD_TYPE_CHAIN || type == BIRD_TYPE_INGOT; }

// The larger of the two ratios counts, so the effect covers the fish on both axes. A fish of 100
// by 50 with an effect of 200 by 200 gives 0.5 and 0.25: a chain takes 0.5, another type takes the
// smaller step of 0.45.
float fittedEffectScale(int type, Size fish, Size effect) {
  const double fit = std::max({divideOr(fish.width, effect.width), divideOr(fish.height, effect.height), 0.2});
  if (type == BIRD_TYPE_CHAIN) return static_cast<float>(fit);
  return fit > 0.6 ? 0.75f : 0.45f;
}

}  // namespace

FishLayer::FishLayer(GameFrame& table, const FishPathManager& paths, std::function<void(int)> onForgotten)
    : table_(table), paths_(paths), swimmers_(table.m_fishIndex), onForgotten_(std::move(onForgotten)) {
  everyFrame([this](float seconds) { swimmers_.step(seconds); });
}

void FishLayer::sendFish(const FisModel& record, std::unique_ptr<Action_Bird_Move> move) {
  // The old fish must go before the new record is stored, since its removal erases the books'
  // entry by id and would otherwise take the new fish with it.
  if (const FishRecord namesake = table_.findFish(record.id_)) fishDead(namesake, true);

  const FishRecord fish = table_.m_InViewFishs[record.id_] = std::make_shared<FisModel>(record);
  const bool onPath = move == nullptr;
  createBody(*fish, onPath);
  createEffect(*fish, onPath);
  // Comes after the body is born, because it stops the half-second fade-in and starts its own of
  // one second in red.
  if (fish->type_ == BIRD_TYPE_RED) fish->node_->setRed();
  fish->node_->swim(swimmers_, fish, onPath ? pathMoveOf(*fish) : std::move(move),
                    [this, fish] { fishDead(fish, true); });
  table_.m_fishIndex.noteBooksChange();
}

ObjectPool<FishNode>& FishLayer::poolOf(const FisModel& fish) {
  // All kinds without art look alike, so they need no pool each.
  const int art = std::clamp(artTypeOf(fish.type_, fish.item_), -1, MAX_BIRD_TYPE);
  const bool ring = isSpecialRoundBird(fish.type_);
  const auto make = [=] { return ring ? std::make_unique<SpecialFishNode>(art) : std::make_unique<FishNode>(art); };
  return m_fishPool.try_emplace({art, ring}, make).first->second;
}

FishNode* FishLayer::createFish(const FisModel& fish, Node& container, int zOrder) {
  FishNode* node = poolOf(fish).createObject(container, zOrder);
  node->reset();
  // The reset has just put the number to 0, and the ring makes its members when it is born, so the
  // number has to be set between the two.
  if (auto* ring = dynamic_cast<SpecialFishNode*>(node)) ring->setFishNum(ringSizeOf(fish.type_));
  return node;
}

void FishLayer::createBody(FisModel& fish, bool onPath) {
  Node& container = isSpecialBird(fish.type_) || fish.type_ < kFirstUpperType ? *batch_node1_ : *batch_node2_;
  fish.shadow_ = createFish(fish, container, 0);
  fish.node_ = createFish(fish, container, fish.item_ == BIRD_ITEM_ZORDER_0 ? 2 : 1);
  for (FishNode* node : {fish.node_.get(), fish.shadow_.get()}) {
    node->born(node == fish.shadow_.get());
    node->setAnchor({0.5, anchorHeightOf(fish.type_)});
    node->setScale(onPath && isFishNeedNarrowing(fish.type_) ? 0.8f : 1);
    // A fish on a path waits out its delay off the field, where the index does not list it. One
    // with its own move stands at the record's position from the start, and its shadow stays
    // hidden.
    node->setPosition(onPath ? kOffField : toScreen(fish.position_));
  }
  fish.shadow_->setVisible(onPath);
}

void FishLayer::createEffect(FisModel& fish, bool onPath) {
  const FrameAnimation* animation = findFishEffect(fish.type_);
  // Special birds may have an effect whatever their type number, the others only below 17.
  if (!animation || (!isSpecialBird(fish.type_) && fish.type_ >= kFirstWithoutEffect)) return;

  Sprite* effect = batch_node1_->addChild(std::make_unique<Sprite>(kClearDot), wearsEffectOnTop(fish.type_) ? 2 : 0);
  const auto* ring = dynamic_cast<SpecialFishNode*>(fish.node_.get());
  ring ? ring->setEffect(*effect, animation) : loopAnimation(*effect, animation);
  effect->setPosition(kOffField);
  effect->setOpacity(0);
  effect->runAction(act::fadeIn(1));
  if (onPath && wearsEffectOnTop(fish.type_)) {
    effect->setScale(fittedEffectScale(fish.type_, fish.node_->getSize(), effect->size()));
  }
  fish.effect_ = effect;
}

std::unique_ptr<Action_Bird_Move> FishLayer::pathMoveOf(const FisModel& fish) {
  const FishPath* path = paths_.get_paths(fish.path_id_, fish.path_type_);
  // An unknown path is logged and the fish still gets a move, over a path without points.
  if (!path) logWarning("not found fish path where pathid = {}", fish.path_id_);
  return std::make_unique<Action_Move_Point>(
      fish.speed_, path ? placedPath(*path, fish.path_offset_) : std::make_shared<const FishPath>());
}

std::shared_ptr<const FishPath> FishLayer::placedPath(const FishPath& path, Vec2 offset) {
  const bool mirrored = table_.mirrored();
  // By the offset's bits, which order any number the server sends, also one that is not a number.
  const auto bits = [](float value) { return std::bit_cast<std::uint32_t>(value); };
  std::weak_ptr<const FishPath>& kept = placedPaths_[{&path, bits(offset.x), bits(offset.y), mirrored}];
  std::shared_ptr<const FishPath> placed = kept.lock();
  if (!placed) kept = placed = std::make_shared<const FishPath>(placePath(path, offset, mirrored));
  // Offsets vary, so the entries of paths that no fish swims any more are dropped now and then.
  if (placedPaths_.size() > 2 * placedPathsKept_) {
    std::erase_if(placedPaths_, [](const auto& entry) { return entry.second.expired(); });
    placedPathsKept_ = placedPaths_.size();
  }
  return placed;
}

// The record is taken by value because its entry in the books is erased at the end, which may drop
// the last other share while the record is still being read.
void FishLayer::fishDead(FishRecord fish, bool quiet) {
  fish->live_ = false;
  if (fish->node_) {
    // Before its parts go, which the walk of the swimmers reads.
    fish->node_->unScheduleFish();
    // Must run while the node is still there, since the dying copy takes its position and rotation
    // from it.
    if (!quiet) showDeath(*fish);
    // After a shown death the effect removes itself when its shaking ends, so then only the handle
    // is dropped.
    if (quiet && fish->effect_) fish->effect_->removeFromParent();
    fish->effect_.reset();
    poolOf(*fish).destroyObject(std::exchange(fish->node_, {}).get());
    poolOf(*fish).destroyObject(std::exchange(fish->shadow_, {}).get());
  }
  destoryFish(*fish);
}

void FishLayer::showDeath(const FisModel& fish) {
  // A second node from the same pool plays the death, so the fish's own node can go back at once
  // and the books need not wait for the animation.
  FishNode* dying = createFish(fish, *batch_node1_, kDyingZOrder);
  dying->death();
  dying->setPosition(fish.node_->position());
  dying->setRotation(fish.node_->rotation());
  dying->runAction(Shake(*dying, kJitter));

  const bool wobbles = inRange(fish.type_, 16, 25);
  if (wobbles) dying->runAction(BirdDeathAction(*dying));
  if (wobbles || isSpecialRoundBird(fish.type_)) dying->setScale(1.25);
  // Set after the enlargement, so a type that is both enlarged and narrowed ends at 0.7.
  if (isFishNeedNarrowing(fish.type_)) dying->setScale(0.7);
  if (fish.type_ == BIRD_TYPE_RED) dying->setColor(kRed);
  // The reference to the pool stays good because the map's elements do not move when others are
  // added.
  dying->after(kDyingSeconds, [&pool = poolOf(fish), dying] { pool.destroyObject(dying); });

  if (fish.effect_) {
    fish.effect_->runAction(act::sequence({Shake(*fish.effect_, kJitter), act::delay(0.02), act::removeSelf()}));
  }
}

void FishLayer::destoryFish(const FisModel& fish) {
  const int id = fish.id_;
  if (id <= 0) return;
  onForgotten_(id);
  table_.m_InViewFishs.erase(id);
  table_.m_fishIndex.noteBooksChange();
}

void FishLayer::setDingFish(bool frozen) {
  for (const auto& [id, fish] : table_.m_InViewFishs) {
    // The shadow and the effect are moved as parts of the same swimmer, so pausing the body stops
    // all three.
    if (fish->live_ && fish->node_) fish->node_->pauseFish(frozen);
  }
}

void FishLayer::fish_speed_up(bool fleeing) {
  for (const auto& [id, fish] : table_.m_InViewFishs) {
    if (!fish->live_) continue;
    // The record of a live fish takes the speed even when its node is hidden, but the running move
    // is changed only for a visible one.
    fish->speed_ = fleeing ? BIRD_MOVE_RUN_AWAY : BIRD_MOVE_NORMAL;
    if (fish->node_ && fish->node_->visible()) fish->node_->setMoveSpeed(fish->speed_);
  }
}

}  // namespace parlour::fish
