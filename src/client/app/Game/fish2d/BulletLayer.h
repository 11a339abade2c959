#pragma once

#include "client/app/Game/fish2d/Bullet.h"
#include "client/app/Game/fish2d/CannonLayer.h"
#include "client/app/Game/fish2d/CoTimer.h"
#include "client/app/Game/fish2d/ObjectPool.h"
#include "engine/Armature.h"

namespace parlour::fish {

struct Shot {
  std::int64_t chair_id_ = 0;
  // The shooter's bow, in radians.
  double rotation_ = 0;
  Gold bullet_mulriple = 0;
  int lock_bird_id_ = kNoFish;
  std::uint32_t bullet_kind = 0;
  // The shooter's gold after the shot.
  Gold cur_gold_ = 0;
};

// Decides, announces and draws the shots of a table. The player's shot is paid and drawn at once, without waiting for
// the server; another seat's is drawn from the server's report. Only the player's own hits are reported.
class BulletLayer : public Node {
 public:
  // `onOutOfGold` gets the cost of the first shot that the player cannot pay.
  BulletLayer(GameFrame& table, CannonLayer& cannons, std::function<void(Gold cost)> onOutOfGold);

  // Fires the player's cannon, if it may fire now.
  void toFire();
  void netSendBullet(Shot shot, bool local);

  // A scene change holds fire by counting a full load of bullets as in flight.
  void pauseBulletSend() { m_BulletCount += BULLETCOUNT_MAX; }
  void resumeBulletSend() { uncount(BULLETCOUNT_MAX); }
  void resetCount() { m_BulletCount = 0; }
  void forgetOutOfGold() { m_isAlertGoldLose = false; }

 private:
  bool canPay(const Cannon& cannon);
  void announce(const Shot& shot) const;
  double bowOf(const Shot& shot, const Cannon& cannon) const;
  void setFishLock(Cannon& cannon, int fishId);
  void sendBullet(const Cannon& cannon, int level, bool second);
  void advance(Bullet& bullet, float seconds);
  void sendCatchFishToS(const Bullet& bullet, const FisModel& fish) const;
  void removeBullet(Bullet& bullet);
  void openNet(int kind, Vec2 point);
  Armature* castNet(int kind, bool shadow, Vec2 point);
  void uncount(int bullets) { m_BulletCount = std::max(m_BulletCount - bullets, 0); }

  GameFrame& table_;
  CannonLayer& cannons_;
  std::function<void(Gold)> onOutOfGold_;
  Node* bullets_ = add();
  Node* nets_ = add();

  int m_BulletCount = 0;
  CoTimer fireTimer;
  bool m_isAlertGoldLose = false;
  ObjectPool<Bullet> m_bulletPool;
  ObjectPool<Sprite> m_shadowPool;
  // By kind, and whether it is a shadow, each with the one action that gives any of its nets back to it.
  struct NetPool {
    explicit NetPool(int kind);
    NetPool(const NetPool&) = delete;
    NetPool& operator=(const NetPool&) = delete;

    ObjectPool<Armature> pool;
    Action giveBack;
  };
  std::map<std::pair<int, bool>, NetPool> m_netPool;
};

}  // namespace parlour::fish
