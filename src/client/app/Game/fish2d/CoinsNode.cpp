/*
 * Shows catches as stacks of coins beside each other. `CoinsNode` makes its 40 coins hidden, and
 * `show_coin` reveals as many as a catch needs. `CoinsNodeX` keeps its three stacks in two queues,
 * `coins_` for the free and `using_` for the shown; a stack is in one or the other. The timer of
 * the head stack calls `pop_front`, which frees it, slides the rest up and starts the next head's
 * timer.
 */
#include "client/app/Game/fish2d/CoinsNode.h"

#include "engine/Engine.h"

namespace parlour::fish {
namespace {

constexpr int kCoinThickness = 5;
constexpr int kStacks = 3;
constexpr int kStackSpacing = 40;
constexpr double kSlideSeconds = 0.3;
constexpr double kSecondsAtHead = 3;

}  // namespace

CoinsNode::CoinsNode() {
  for (int index = 0; index < kMostCoins; ++index) {
    Node* coin = spr_coin_.emplace_back(add<Sprite>("jinbizhuzi2.png"));
    coin->setAnchor({0.5, 0});
    coin->setY(static_cast<float>(kCoinThickness * index - 15));
    coin->setVisible(false);
  }
  label_coin_ = add<BitmapText>("game/Fish2dGameScene/res/fnt/4_0.fnt");
  label_coin_->setScale(0.5);
  label_coin_->setVisible(false);
}

void CoinsNode::show_coin(double count, Gold gold) {
  // Rounding comes before the limits: 0.4 becomes 0 and then 1, and 55 becomes 40.
  const int coins = std::clamp(saturatedCast<int>(count), 1, kMostCoins);
  label_coin_->setText(fmt::format("{:.2f}", static_cast<double>(gold) / kGoldPerBean));
  label_coin_->setY(static_cast<float>(kCoinThickness * coins));
  label_coin_->setRotation(worldTransform().d < 0 ? 180 : 0);  // readable at the upper seats too
  label_coin_->setVisible(false);
  for (int index = 0; index < kMostCoins; ++index) {
    Node* coin = spr_coin_[index];
    coin->stopAllActions();
    coin->setVisible(false);
    if (index >= coins) continue;
    // Coin after coin, 0.02 seconds apart: the first comes after 0.32 seconds, the fortieth after
    // 1.1. The amount appears with the top one.
    coin->after(0.3 + (index + 1) * 0.02, [this, coin, top = index == coins - 1] {
      coin->setVisible(true);
      label_coin_->setVisible(top);
    });
  }
}

void CoinsNode::keepAmountClearOf(const CoinsNode& before, float apart) {
  const Rect mine = label_coin_->boundingBox(), theirs = before.label_coin_->boundingBox();
  const float clearance = (mine.height + theirs.height) / 2;
  const bool reachesAcross = (mine.width + theirs.width) / 2 > apart;
  if (reachesAcross && std::abs(mine.center().y - theirs.center().y) < clearance) {
    label_coin_->setY(before.label_coin_->y() + clearance);
  }
}

CoinsNodeX::CoinsNodeX() {
  for (int stack = 0; stack < kStacks; ++stack) coins_.emplace_back(add<CoinsNode>())->setVisible(false);
}

Vec2 CoinsNodeX::get_coin_pos(std::size_t place) const {
  return {static_cast<int>(place) * (m_currntSkewState ? -kStackSpacing : kStackSpacing), 0};
}

void CoinsNodeX::show_coin_animtion(double count, Gold gold, bool leftward) {
  m_currntSkewState = leftward;
  // Read before `pop_front` refills `coins_`. With all three in use, the new stack waits out the
  // 0.3 seconds in which the others slide, so it does not appear on top of one.
  const double delay = coins_.empty() ? kSlideSeconds : 0.001;
  if (coins_.empty()) pop_front();

  CoinsNode* stack = using_.emplace_back(coins_.front());
  coins_.pop_front();
  stack->show_coin(count, gold);
  if (using_.size() > 1) stack->keepAmountClearOf(*using_[using_.size() - 2], kStackSpacing);
  stack->setPosition(get_coin_pos(using_.size() - 1));
  // A stack behind the head gets no timer here; `pop_front` gives it one when it becomes the head.
  if (using_.size() > 1) return stack->runAction(act::sequence({act::delay(delay), act::show()}));
  stack->setVisible(true);
  stack->after(kSecondsAtHead, [this] { pop_front(); });
}

void CoinsNodeX::pop_front() {
  if (using_.empty()) return;
  CoinsNode* oldest = coins_.emplace_back(using_.front());
  using_.pop_front();
  // A stack pushed out early still has its timer, which would pop another one later.
  oldest->stopAllActions();
  oldest->setVisible(false);

  for (std::size_t place = 0; place < using_.size(); ++place) {
    CoinsNode* stack = using_[place];
    stack->stopAllActions();
    // Stopping the actions may have cancelled the delayed `show` of a new stack.
    stack->setVisible(true);
    stack->runAction(act::moveTo(kSlideSeconds, get_coin_pos(place)));
    if (place == 0) stack->after(kSlideSeconds + kSecondsAtHead, [this] { pop_front(); });
  }
}

}  // namespace parlour::fish
