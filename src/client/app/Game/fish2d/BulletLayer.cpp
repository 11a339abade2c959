/*
 * Takes a shot from the trigger to the net. `toFire` checks the player's cannon, builds a `Shot`,
 * tells the server and passes the shot to `netSendBullet`, which also takes the shots that the
 * server reports. `sendBullet` puts pooled bullets into flight, `advance` moves them, and a hit
 * opens a net and returns bullet and shadow to their pools. `m_BulletCount` follows the player's
 * own bullets: `toFire` raises it before they are drawn, and `uncount` lowers it when one lands or
 * cannot start.
 */
#include "client/app/Game/fish2d/BulletLayer.h"

#include "client/app/Game/fish2d/Effects.h"
#include "client/net/AllGameManager.h"
#include "engine/Checked.h"
#include "proto/buyu.pb.h"

namespace parlour::fish {
namespace {

constexpr double kWaitAfterRefusal = 1000;
constexpr float kMuzzleDistance = 90;
constexpr float kSecondMuzzleDistance = 5;
constexpr double kFlashSeconds = 0.4;
constexpr double kNetSeconds = 1;

bool strictlyInField(Vec2 point) {
  return point.x > 0 && point.x < kRevolutionWidth && point.y > 0 && point.y < kRevolutionHeight;
}

}  // namespace

BulletLayer::BulletLayer(GameFrame& table, CannonLayer& cannons, std::function<void(Gold)> onOutOfGold)
    : table_(table), cannons_(cannons), onOutOfGold_(std::move(onOutOfGold)) {}

void BulletLayer::toFire() {
  Cannon* cannon = cannons_.getMyCannon();
  const CannonLevels& levels = table_.s_gameConfig;
  if (!cannon || table_.m_isGamePause || levels.getCannonMaxLevel() <= 0 || !fireTimer.isTimeUp()) return;
  // `canPay` comes after the checks above because it has effects of its own: it may restart the
  // fire timer and report the lack of gold.
  if (!canPay(*cannon) || m_BulletCount > BULLETCOUNT_MAX || std::abs(cannon->getBowRotation()) > kPi / 2) return;
  const auto config = levels.getBulletConfig(cannon->getCannonLevel());
  if (!config) return;

  // `cur_gold_` is how the shot gets paid: `CannonLayer::bulletSend` stores it as the cannon's
  // gold. With 1000 gold, a multiple of 50 and the double cannon, the cost is 100 and 900 is
  // carried. The floor of 0 keeps a negative cost from adding gold.
  const Shot shot{.chair_id_ = cannon->getChairId(),
                  .rotation_ = cannon->getBowRotation(),
                  .bullet_mulriple = cannon->getCannonMuitle(),
                  .lock_bird_id_ = cannon->isLockFish() ? cannon->getLockFishId() : kNoFish,
                  .bullet_kind = (cannon->isOpenKuangbao() ? BULLET_Fury : 0u) |
                                 (cannon->isOpenDoubleCannon() ? BULLET_DOUBLE : 0u),
                  .cur_gold_ = cannon->getGold() - std::max<Gold>(cannon->shotCost(), 0)};
  m_BulletCount += cannon->isOpenDoubleCannon() ? 2 : 1;
  // In fury the multiplier is 0.7, so an interval of 200 becomes 140.
  fireTimer.initData(config->fire_interval * table_.mAutoSpeedMultiple);
  cannon->fire();
  announce(shot);
  netSendBullet(shot, true);
  playSound("fire0.wav");
}

bool BulletLayer::canPay(const Cannon& cannon) {
  // The exchange stores the new state and yields the old one, so the callback runs on the change
  // from able to unable to pay, not on each refused shot. Being able to pay again rearms it.
  const bool alreadyTold = std::exchange(m_isAlertGoldLose, !cannon.canFire());
  if (m_isAlertGoldLose && !alreadyTold) {
    fireTimer.initData(kWaitAfterRefusal);
    onOutOfGold_(cannon.shotCost());
  }
  return cannon.canFire();
}

void BulletLayer::announce(const Shot& shot) const {
  pb::CMDCFire_200_201 fire;
  fire.set_chair_id_(shot.chair_id_);
  fire.set_rote_(static_cast<float>(shot.rotation_));
  fire.set_bullet_mulriple_(shot.bullet_mulriple);
  fire.set_lock_bird_id_(shot.lock_bird_id_);
  fire.set_bullet_type_(shot.bullet_kind);
  AllGameManager->send(fire);
}

void BulletLayer::netSendBullet(Shot shot, bool local) {
  Cannon* cannon = cannons_.getCannon(shot.chair_id_);
  if (!cannon || shot.bullet_mulriple <= 0) return;
  const bool own = cannon == cannons_.getMyCannon();
  // Another seat may aim at a fish that this table does not hold; its shot then flies by the angle
  // sent.
  if (!own && !table_.findFish(shot.lock_bird_id_)) shot.lock_bird_id_ = kNoFish;

  cannons_.bulletSend(*cannon, shot.bullet_mulriple, bowOf(shot, *cannon), shot.cur_gold_, local);
  // This is the echo of a shot that was drawn when fired. `bulletSend` has counted it, and going
  // on would draw it twice.
  if (own && !local) return;
  if (!own) {
    cannon->openKuangbao(shot.bullet_kind & BULLET_Fury);
    cannon->openDoubleCannon(shot.bullet_kind & BULLET_DOUBLE);
  }
  if (shot.lock_bird_id_ != kNoFish) setFishLock(*cannon, shot.lock_bird_id_);

  const int level = table_.s_gameConfig.getCannonLevelByMriple(shot.bullet_mulriple);
  sendBullet(*cannon, level, false);
  if (shot.bullet_kind & BULLET_DOUBLE) sendBullet(*cannon, level, true);
}

// A shooter gives his angle as he sees it, with himself at the bottom.
double BulletLayer::bowOf(const Shot& shot, const Cannon& cannon) const {
  const bool locked = shot.lock_bird_id_ != kNoFish;
  const double aim =
      locked && cannon.isLockFish() ? calcRotate(cannon.getPaotaiPos(), cannon.getLockFishPos()) : shot.rotation_;
  if (!cannon.inTopRow()) return aim;
  // A top seat's bow is half a turn from the field's direction, and `sendBullet` adds that half
  // turn back. An unlocked angle is mirrored first: 0.5 becomes 2 pi - 0.5, so the bullet heads
  // down the field with the same sideways lean.
  return locked ? aim - kPi : 2 * kPi - aim;
}

void BulletLayer::setFishLock(Cannon& cannon, int fishId) {
  const FishRecord fish = table_.findFish(fishId);
  // A fish that is missing or no longer live gives null, which also drops the lock that the seat
  // had. `setLockFish` may refuse a node without a model, so the lock is checked again before it
  // is used.
  cannon.setLockFish(fish && fish->live_ ? fish->node_.get() : nullptr);
  if (cannon.isLockFish()) cannon.getLockFish()->setLock(true, cannon.getChairId());
}

void BulletLayer::sendBullet(const Cannon& cannon, int level, bool second) {
  const double direction = cannon.getBowRotation() + (cannon.inTopRow() ? kPi : 0);
  const Vec2 start = second ? cannon.getConnonDouble2WordPos() + directionOf(direction) * kSecondMuzzleDistance
                            : cannon.getPaotaiPos() + directionOf(direction) * kMuzzleDistance;
  const auto config = table_.s_gameConfig.getBulletConfig(level);
  // `toFire` has already counted this bullet if it is the player's, so it must be taken off here.
  // Other seats' bullets are not counted.
  if (!config || !strictlyInField(start)) return uncount(&cannon == cannons_.getMyCannon() ? 1 : 0);

  Bullet* bullet = m_bulletPool.createObject(*bullets_, 1);
  Sprite* shadow = m_shadowPool.createObject(*bullets_, 0);
  // Set before `launch`, whose fades start from the present opacity. The first bullet and its
  // shadow are already at their final values, while the second pair fades in from nothing.
  bullet->setOpacity(second ? 0 : 255);
  shadow->setOpacity(second ? 0 : 100);
  bullet->launch({cannon.getChairId(), level, start, direction, static_cast<float>(config->speed)}, shadow,
                 [this, bullet](float seconds) { advance(*bullet, seconds); });
}

// All bullets of a seat follow its present lock, also those fired before it was set.
void BulletLayer::advance(Bullet& bullet, float seconds) {
  const FishNode* locked = cannons_.getCannon(bullet.chair())->getLockFish();
  // If the locked fish has left the table this is null, and the bullet flies straight on.
  const FishRecord target = locked && locked->model() ? table_.findFish(locked->model()->id_) : nullptr;
  const FisModel* hit = bullet.fly(seconds, table_, target.get());
  if (!hit) return;
  if (hit->type_ != BIRD_TYPE_RED) hit->node_->setHitRed(kFlashSeconds);
  if (bullet.chair() == table_.m_myChairId) sendCatchFishToS(bullet, *hit);
  openNet(bullet.imageIndex(), bullet.position());
  // Comes last, because the report and the net still read the bullet.
  removeBullet(bullet);
}

void BulletLayer::sendCatchFishToS(const Bullet& bullet, const FisModel& fish) const {
  pb::CMDCCatchFish_200_205 report;
  report.set_chair_id(bullet.chair());
  report.set_fish_id_(fish.id_);
  // This field carries the cannon level here, not the `BULLET_` flags of a `Shot`.
  report.set_bullet_kind(bullet.level());
  report.set_bullet_multiple(0);
  AllGameManager->send(report);
}

void BulletLayer::removeBullet(Bullet& bullet) {
  if (bullet.chair() == table_.m_myChairId) uncount(1);
  // `land` must run before the bullet goes back to its pool: it stops the frame timer and is the
  // way to get the shadow back.
  m_shadowPool.destroyObject(bullet.land());
  m_bulletPool.destroyObject(&bullet);
}

void BulletLayer::openNet(int kind, Vec2 point) {
  castNet(kind, false, point);
  Armature* shadow = castNet(kind, true, point + Vec2(30, -30));
  shadow->setColor(kBlack);
  shadow->setScale(0.75);
  // A shadow back from its pool is still faded from its last cast.
  shadow->setOpacity(255);
  static const Action darken = act::fadeTo(0.1, 100);
  shadow->runAction(darken);
}

// The net that runs the action is the one it gives back, so that nothing holds on to a net that the pool has let go.
BulletLayer::NetPool::NetPool(int kind)
    : pool([kind] { return createArmature(fmt::format("tavo_yuwang_0{}", kind)); }),
      giveBack(act::sequence({act::delay(kNetSeconds), act::callWith([this](Node& net) {
                                pool.destroyObject(&static_cast<Armature&>(net));
                              })})) {}

Armature* BulletLayer::castNet(int kind, bool shadow, Vec2 point) {
  // The pool is built inside its map node on first use and found there afterwards. `giveBack`
  // holds the pool's address, which stays good because map nodes do not move.
  NetPool& nets = m_netPool.try_emplace({kind, shadow}, kind).first->second;
  Armature* net = nets.pool.createObject(*nets_, shadow ? 0 : 1);
  net->setPosition(point);
  net->play("Animation1", false);
  net->runAction(nets.giveBack);
  return net;
}

}  // namespace parlour::fish
