/*
 * Draws the sign of a locked fish in two independent parts. preview builds a small copy of the
 * fish with its effect inside the seat's icon, and rebuilds it only when the looks change. aim
 * shows the icon and lays the mark and bubbles between cannon and fish, while turnEffectWith turns
 * the effect of a preview built before. Building a preview hides everything first, so it is seen
 * only once aim has run.
 */
#include "client/app/Game/fish2d/LockDisplay.h"

#include "client/app/Game/fish2d/Effects.h"
#include "engine/Checked.h"

namespace parlour::fish {
namespace {

constexpr int kBubbles = 15;
constexpr float kBubbleSpacing = 50;
constexpr int kLastFittedType = 14;

}  // namespace

LockDisplay::LockDisplay(Node* icon)
    : icon_(icon), picture_(icon->child("Image_Lock")), mark_(add<Sprite>("miaozhun.png")), line_(add()) {
  // The bubbles are made once; aim only moves, shows and hides them.
  for (int count = 0; count < kBubbles; ++count) {
    Node* bubble = line_->add<Sprite>("paopao.png");
    bubble->setScale(0.8);
    bubble->setOpacity(200);
  }
  hide();
}

void LockDisplay::hide() {
  for (Node* part : {icon_, mark_, line_}) part->setVisible(false);
}

void LockDisplay::clear() {
  if (fish_) fish_->removeFromParent();
  if (effect_) effect_->removeFromParent();
  shown_.reset();
  hide();
}

// The fish must have a record, as its type is read from there. The art type alone would not do as
// a key, since a special fish shares it with an ordinary one.
void LockDisplay::preview(const FishNode& fish, bool topRow) {
  const int type = fish.model()->type_;
  if (shown_ == std::pair(fish.getType(), type)) return;
  clear();
  shown_ = {fish.getType(), type};
  buildPreview(*fish.model());

  for (Node* part : {static_cast<Node*>(fish_.get()), static_cast<Node*>(effect_.get())}) {
    part->setPosition(picture_->position());
    part->setScale(previewScale(fish));
  }
  // This follows the scaling above because the mirroring flips the sign of the scale already set.
  // The boss is turned a quarter instead.
  if (type == BOSS_FISH) {
    fish_->setRotation(topRow ? 90 : -90);
  } else if (!topRow) {
    fish_->setScaleY(-fish_->scaleY());
  }
  // Comes last, as the badge's place depends on the preview's final position and rotation.
  if (type == BIRD_TYPE_INGOT) effect_->setPosition(ingotBadgePlace(fish_->position(), fish_->rotation()));
}

void LockDisplay::buildPreview(const FisModel& fish) {
  const int art = artTypeOf(fish.type_, fish.item_);
  const FrameAnimation* animation = findFishEffect(fish.type_);
  effect_ = icon_->add<Sprite>();
  if (isSpecialRoundBird(fish.type_)) {
    auto* ring = icon_->add<SpecialFishNode>(art);
    ring->setFishNum(ringSizeOf(fish.type_));
    if (animation) ring->setEffect(*effect_, animation);
    fish_ = ring;
  } else {
    fish_ = icon_->add<FishNode>(art);
    loopAnimation(*effect_, animation);
  }
  fish_->born(false);
  if (fish.type_ == BIRD_TYPE_RED) fish_->setColor(kRed);
  if (fish.type_ == BIRD_TYPE_CHAIN || fish.type_ == BIRD_TYPE_INGOT) effect_->setZOrder(2);
}

// A ring takes its scale from its size: three members, type 52, give index 2 and 0.35. Types up to
// 14 are fitted into the picture by the tighter side. A fish of 100 by 200 in a picture of 60 by
// 60 gets the smaller of 0.6 and 0.3. A fit that is not positive or is above 0.75 becomes 0.75.
float LockDisplay::previewScale(const FishNode& fish) const {
  constexpr float kRingScales[] = {0.5, 0.4, 0.35, 0.3, 0.3};
  constexpr float kLargest = 0.75;
  const int type = fish.model()->type_;
  if (isSpecialRoundBird(type)) return kRingScales[type - BIRD_TYPE_ONE];
  if (type > kLastFittedType) return 0.4f;
  const auto fit = static_cast<float>(
      std::min(divideOr(picture_->width(), fish.getSize().width), divideOr(picture_->height(), fish.getSize().height)));
  return fit > 0 && fit <= kLargest ? fit : kLargest;
}

void LockDisplay::aim(Vec2 pivot, Vec2 target) {
  for (Node* part : {icon_, mark_, line_}) part->setVisible(true);
  mark_->setPosition(target);
  // At a distance of 300 this is 6, so bubbles 2 to 6 show, 50 apart, the last on the target. The
  // first stays hidden at the cannon's end. The lower bound keeps the division below from meeting
  // zero; beyond 750 the fifteen bubbles spread wider instead.
  const float steps = std::clamp((target - pivot).length() / kBubbleSpacing, 2.f, float{kBubbles});
  float step = 0;
  for (Node* bubble : line_->children()) {
    ++step;
    bubble->setVisible(step >= 2 && step <= steps);
    bubble->setPosition(mix(pivot, target, step / steps));
  }
}

void LockDisplay::turnEffectWith(const FishNode& fish) {
  picture_->setVisible(true);
  if (!effect_) return;
  const bool ingot = fish.model()->type_ == BIRD_TYPE_INGOT;
  effect_->setRotation(fish.rotation() + (ingot ? 90.f : 0.f));
  if (ingot) effect_->setPosition(ingotBadgePlace(fish_->position(), fish.rotation()));
}

}  // namespace parlour::fish
