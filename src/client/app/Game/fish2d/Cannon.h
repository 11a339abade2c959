#pragma once

#include "client/app/Game/fish2d/CoinsNode.h"
#include "client/app/Game/fish2d/GameFrame.h"
#include "client/app/Game/fish2d/LockDisplay.h"

namespace parlour::fish {

// One chair of the table: its gold, level, aim and locked fish, and the seat's widgets in the layout that show them.
// Until `loadUI` it only stores what it is told.
class Cannon : public Node {
 public:
  Cannon(GameFrame& table, int chair);

  // Only the first call does more than hide the seat.
  void loadUI(Node& root);
  void showCannon(bool shown);
  void setIsMe(bool own);
  bool isMe() const { return _isMe; }
  int getChairId() const { return chair_id_; }
  int getViewChairId() const { return view_chair_id_; }
  void setViewChairId(int viewChair) { view_chair_id_ = viewChair; }
  bool inTopRow() const { return isTopRow(view_chair_id_); }
  // Trades places with another seat.
  void switchUI(Cannon& other);

  // Returns whether the level changed.
  bool setCannonLevel(int level, bool applyMultiple = true, bool force = false);
  int getCannonLevel() const { return level_; }
  void setCannonMuitle(Gold multiple);
  Gold getCannonMuitle() const { return cannon_mulriple_; }
  void playChangeCannonEffect();

  void openKuangbao(bool on);
  void openDoubleCannon(bool on);
  bool isOpenKuangbao() const { return _isOpenKuangbao; }
  bool isOpenDoubleCannon() const { return _isOpenDouble; }

  void setGold(Gold gold);
  void addGold(Gold gold);
  Gold getGold() const { return gold_; }
  // Takes the server's word for the player's gold at every eleventh of its echoes.
  void countEcho(Gold gold);
  void showCoin(double count, Gold gold);
  Gold shotCost() const;
  bool canFire() const { return shotCost() <= gold_; }

  // The recoil.
  void fire();
  // Radians, clockwise from the seat's own up.
  void setBowRotation(double radians);
  double getBowRotation() const { return rotation_; }
  // These are in the field's space.
  Vec2 getPaotaiPos() const;
  Vec2 getConnonDouble2WordPos() const;

  // Null drops the lock.
  void setLockFish(FishNode* fish);
  void cancelLockFish() { setLockFish(nullptr); }
  void clearLockEffect();
  FishNode* getLockFish() const { return _mLockFish.get(); }
  bool isLockFish() const { return getLockFish() != nullptr; }
  // 0 without a lock.
  int getLockFishId() const { return _mLockFishId; }
  Vec2 getLockFishPos() const { return isLockFish() ? _mLockFish->getScenePostion() : Vec2(); }

 private:
  struct Toggle {
    std::string_view button, idleMovement, runningMovement;
  };
  static constexpr Toggle kFury{"Button_Kuangbao", "Animation1", "Animation2"};
  static constexpr Toggle kDouble{"Button_Double", "Animation3", "Animation4"};

  void bindSeat(Node& seat);
  void loadToggle(const Toggle& toggle);
  void switchToggle(const Toggle& toggle, bool& flag, bool on);
  void requestLevel(int level);
  void showLevel();
  void showNumbers();
  void updateLock();

  GameFrame& table_;
  int chair_id_;
  int view_chair_id_;
  bool _isMe = false;
  Gold gold_ = 0;
  int level_ = -1;
  Gold cannon_mulriple_ = 0;
  double rotation_ = 0;
  bool _isOpenKuangbao = false;
  bool _isOpenDouble = false;
  int currentSendBulletCount_ = 0;
  Handle<FishNode> _mLockFish;
  int _mLockFishId = 0;
  Timer lockUpdater_;

  // All null before `loadUI`.
  Node* seat_ = nullptr;
  Sprite* barrel_ = nullptr;
  CoinsNodeX* coins_ = nullptr;
  LockDisplay* lockDisplay_ = nullptr;
};

}  // namespace parlour::fish
