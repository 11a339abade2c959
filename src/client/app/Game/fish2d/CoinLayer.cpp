/*
 * Turns a catch into its show over the table. `celebrate` is the entry: from the fish's type, the
 * gold and the cannon's place it picks coins, amount, sound, banner and particles. The coins come
 * from a pool, are handed to `flights_`, which a per-frame callback steps, and go back to the pool
 * when they land. A banner is kept for its chair and used again, while the rising amount and the
 * particles remove themselves. A freeze holds the fish through the fish layer until its timer
 * ends.
 */
#include "client/app/Game/fish2d/CoinLayer.h"

#include "client/app/Game/fish2d/Effects.h"
#include "engine/Engine.h"

namespace parlour::fish {
namespace {

constexpr int kFirstBannerType = 16;
constexpr int kFirstWithoutCoins = 26;
constexpr int kBannerTag = 1111;
constexpr float kBannerDistance = 210;
constexpr double kBannerSeconds = 1.5;
constexpr double kBurstDelay = 0.35;

void playSoundCatchFish(int type) {
  Random& random = stage().random();
  if (type >= 14) {
    playSound(fmt::format("bigFish_{}.mp3", random.between(0, 7)));
    return playSound("superarm.wav");
  }
  if (type >= 8 && random.between(0, 3) == 1) playSound(fmt::format("smallFish_{}.mp3", random.between(0, 10)));
  playSound("catch.wav");
}

}  // namespace

void CoinLayer::celebrate(const Cannon& cannon, const FisModel& fish, const Catch& spoils) {
  const int type = fish.type_;
  const Vec2 start = fish.node_->getScenePostion();
  const Vec2 base = cannon.getPaotaiPos();
  if (spoils.gold != 0) {
    coin_move(type, start, base);
    coin_label(start, spoils.gold);
  }
  playSoundCatchFish(type);
  if (type >= kFirstBannerType && !isSpecialBird(type)) {
    big_fish_flash(cannon.getChairId(), base + Vec2(0, cannon.inTopRow() ? -kBannerDistance : kBannerDistance), spoils);
  }
  playParticles(type, spoils.dies, start);
  if (type == BIRD_PAUSE) Ding_play();
  // A boss bursts only when it dies, while a fish of `kBurstFish` does so whatever `dies` says.
  if (type == kBurstFish || (type == BOSS_FISH && spoils.dies)) burst(base);
}

CoinLayer::CoinLayer(const GameFrame& table, FishLayer& fishes, const Node& bannerLabel)
    : table_(table),
      fishes_(fishes),
      bannerLabel_(bannerLabel),
      flights_([this](Sprite& coin) { m_coinPool.destroyObject(&coin); }) {
  everyFrame([this](float) { flights_.step(); });
}

void CoinLayer::coin_move(int type, Vec2 start, Vec2 target) {
  // The last digit of the type sets the number: type 9 gives 10 coins, type 10 gives 1 and type 25
  // gives 6. Types that end in 8 or 9 have more than 8 coins and so get the wide spread.
  const int coins = type < kFirstWithoutCoins ? type % 10 + 1 : 0;
  const int spread = coins > 8 ? 140 : 60;
  Random& random = stage().random();
  const FrameAnimation* spinning = findAnimation("CoinMove1");
  for (int index = 0; index < coins; ++index) {
    Sprite* coin = m_coinPool.createObject(*this);
    coin->setScale(inRange(type, 18, 25) ? 1.4f : 1.2f);
    coin->setPosition(start + Vec2{random.between(-spread, spread), random.between(-20, 20)});
    // The coin's first step comes in a later frame, so it takes the first picture here; one from
    // the pool may still show another.
    if (spinning) coin->setImage(spinning->frames.front());
    flights_.launch(*coin, {target, index}, spinning);
  }
}

void CoinLayer::coin_label(Vec2 point, Gold gold) {
  Node* label = add<BitmapText>("bmfonts/yingtx_0.fnt", getGoldScale(gold));
  label->setPosition(point);
  label->runAction(act::sequence({act::delay(0.7), act::moveBy(0.3, {0, -50}), act::fadeOut(0.3), act::removeSelf()}));
}

// The tag is the chair's own, so the banners of two seats do not replace each other. The amount
// carries the same tag as a child of the banner, where `removeChildByTag` finds it.
void CoinLayer::big_fish_flash(int chair, Vec2 point, const Catch& spoils) {
  const int tag = kBannerTag + chair;
  const std::string skeleton = fmt::format("game/Fish2dGameScene/flash/{}.json",
                                           spoils.critical ? "baoji/buyu_zj_qiuqiu" : "zhongjiang/buyu_quanquan_xinj");
  auto* banner = findChildByTag<Armature>(tag);
  if (!banner || banner->file() != skeleton) {
    removeChildByTag(tag);
    banner = add<Armature>(skeleton);
    banner->setTag(tag);
  }
  // Ends what the last catch left running, so that its timer does not hide the banner before this
  // catch has had its 1.5 seconds.
  banner->stopAllActions();
  banner->removeChildByTag(tag);
  banner->queue(spoils.critical ? "newAnimation" : "diban", false);
  banner->setPosition(point);
  banner->setVisible(true);
  banner->after(kBannerSeconds, [banner, tag] {
    banner->removeChildByTag(tag);
    banner->setVisible(false);
  });

  Label* label = banner->addChild(bannerLabel_.clone<Label>(), 1);
  label->setTag(tag);
  label->setText(getGoldScale(spoils.gold));
  label->setPosition({0, -15});
  label->setScale(1);
  label->setVisible(true);
  const auto bobTo = [](int height) { return act::moveTo(0.3, {0, height}); };
  // The round ends at -15, where the label was put, so the rounds join without a jump; four moves
  // of 0.3 seconds make 1.2 a round.
  label->runAction(act::forever(act::sequence({bobTo(-5), bobTo(-15), bobTo(-25), bobTo(-15)})));
  playSound("bingo.wav");
}

void CoinLayer::splashIce(Vec2 point) {
  particle_play(*this, point, "Particle/level2/bing_lizi.plist", 2, 1);
  particle_play(*this, point, "Particle/level2/bing_quan.plist", 2, 2.5);
}

// The first range that fits wins. A boss that dies passes over the second branch, and its large
// particles come from `burst`.
void CoinLayer::playParticles(int type, bool dies, Vec2 point) {
  if (inRange(type, 11, 17)) {
    splashIce(point);
  } else if (inRange(type, 19, 23) || (type == BOSS_FISH && !dies)) {
    particle_play(*this, point, "Particle/level1/dajinbi.plist", 2, 1);
    particle_play(*this, point, "Particle/level1/xiao1.plist", 2, 1);
    particle_play(*this, point, "Particle/level1/xiao2.plist", 2, 3);
  } else if (inRange(type, 24, 27)) {
    particle_play(*this, point, "Particle/level3/dabao_lizi.plist", 2, 1);
    particle_play(*this, point, "Particle/level3/dabao_quan.plist", 2, 3.5);
  }
}

// Coins fly from every fish in sight, though they all swim on.
void CoinLayer::burst(Vec2 target) {
  particle_play(*this, kField.center(), "Particle/level4/dajinbi.plist", 2, 1);
  particle_play(*this, kField.center(), "Particle/level4/lizi.plist", 2, 1);
  particle_play(*this, kField.center(), "Particle/level4/dabao_quan.plist", 3.5, 1);
  // The fish in view are read when the delay is over, not at the catch, so those that have left by
  // then send no coins.
  after(kBurstDelay, [this, target] {
    for (const auto& [id, fish] : table_.m_InViewFishs) {
      if (fish->node_ && !fish->node_->isOutWindow()) coin_move(fish->type_, fish->node_->getScenePostion(), target);
    }
  });
}

void CoinLayer::Ding_play(double seconds) {
  Armature* frost = addChild(createArmature("bingdongxiaoguo"));
  frost->setPosition(kField.center());
  frost->play("Animation1");
  fishes_.setDingFish(true);
  frost->after(seconds, [this, frost] {
    frost->removeFromParent();
    fishes_.setDingFish(false);
  });
}

}  // namespace parlour::fish
