/*
 * Keeps one seat's state and shows it in widgets that belong to the table's layout. Gold, level
 * and multiple are stored even without widgets, and `bindSeat` draws them once it has found the
 * seat. A tap on the level buttons only sends a request; the new level arrives through
 * `setCannonLevel`. While the seat is shown, `updateLock` runs on each frame and turns the barrel
 * to the locked fish. `chair_id_` picks the widgets, while `view_chair_id_` tells in which row the
 * seat is drawn.
 */
#include "client/app/Game/fish2d/Cannon.h"

#include "client/app/Game/fish2d/Effects.h"
#include "client/net/AllGameManager.h"
#include "engine/Engine.h"
#include "proto/buyu.pb.h"

namespace parlour::fish {
namespace {

constexpr std::string_view kLoadedBullet = "paoeff1_1";
constexpr std::string_view kIdleEffect = "spriteInitArma";
constexpr int kRunningEffectTag = 10;
constexpr int kEchoesOnTrust = 10;
constexpr double kFuryInterval = 0.7;
constexpr float kRecoil = 15;

struct TradedWidget {
  std::string_view path;
  bool turn, scale;
};

// What two seats exchange, beside their positions, when the table is mirrored.
constexpr TradedWidget kTradedWidgets[] = {
    {"Image_Battery", true, true},
    {"AtlasLabel_Money", true, false},
    {"Image_Money_bg", true, true},
    {"CoinsShow", true, true},
    {"AtlasLabel_CannonNum", true, false},
    {"Sprite_Cannon", true, true},
    {"Icon_Lock", true, false},
    {"Sprite_Cannon/Sprite_Cannon_img", true, false},
    {"Button_Add", false, false},
    {"Button_Cut", false, false},
    {"Button_Kuangbao", true, true},
    {"Button_Double", true, true},
};

void trade(Node& one, Node& other, const TradedWidget& what) {
  const auto give = [&](Node& node, Vec2 position, float rotation, Vec2 scale) {
    node.setPosition(position);
    if (what.turn) node.setRotation(rotation);
    if (what.scale) node.setScale(scale);
  };
  // Copied out first, since the first `give` overwrites `one`.
  const auto [position, rotation, scale] = std::tuple(one.position(), one.rotation(), one.scale());
  give(one, other.position(), other.rotation(), other.scale());
  give(other, position, rotation, scale);
}

Armature* addToggleEffect(Node& button, std::string_view movement, int zOrder) {
  Armature* effect = button.addChild(createArmature("tubiaodonghua_buyu"), zOrder);
  effect->setPosition({30, 20});
  effect->play(movement, true);
  return effect;
}

}  // namespace

Cannon::Cannon(GameFrame& table, int chair) : table_(table), chair_id_(chair), view_chair_id_(chair) {
  setVisible(false);
}

void Cannon::loadUI(Node& root) {
  // Bound once only: a second `bindSeat` would add another coin display, lock display and set of
  // button effects.
  if (!seat_) bindSeat(*root.child(fmt::format("Image_Battery{}", chair_id_)));
  showCannon(false);
}

void Cannon::bindSeat(Node& seat) {
  barrel_ = seat.child<Sprite>("Sprite_Cannon/Sprite_Cannon_img");
  coins_ = seat.child("CoinsShow")->add<CoinsNodeX>();
  lockDisplay_ = add<LockDisplay>(seat.child("Icon_Lock"));
  // Must be set before the calls below: `loadToggle` reads it, and `setIsMe` and `showNumbers`
  // leave the widgets alone without it.
  seat_ = &seat;

  barrel_->setAnchor({0.5, 0.2});
  seat.child("AtlasLabel_CannonNum")->setZOrder(6);
  if (Node* largeBase = seat.findChild("Image_BatteryBig")) largeBase->setVisible(false);
  seat.child<Widget>("Button_Add")->onTap([this] { requestLevel(table_.s_gameConfig.levelAbove(level_)); });
  seat.child<Widget>("Button_Cut")->onTap([this] { requestLevel(table_.s_gameConfig.levelBelow(level_)); });
  loadToggle(kFury);
  loadToggle(kDouble);
  setIsMe(_isMe);
  showNumbers();
  // The level is -1 until one has been set, and -1 has no picture or muzzle.
  if (level_ >= 0) showLevel();
}

void Cannon::showCannon(bool shown) {
  if (!seat_) return;
  setVisible(shown);
  seat_->setVisible(shown);

  Node* marker = seat_->child("isMePos");
  // A seat shown again may still be fading its marker, so the old action is stopped and the
  // opacity restored. The player's own marker then stays for two seconds and fades for one.
  marker->stopAllActions();
  marker->setOpacity(255);
  marker->setVisible(shown && _isMe);
  if (_isMe) marker->runAction(act::sequence({act::delay(2), act::fadeOut(1), act::hide()}));

  // A hidden seat stops following its fish. `updateLock` uses `lockDisplay_` unchecked, which
  // holds because this point is reached only with a bound seat.
  lockUpdater_.cancel();
  if (shown) lockUpdater_ = everyFrame([this](float) { updateLock(); });
}

void Cannon::setIsMe(bool own) {
  _isMe = own;
  if (!seat_) return;
  seat_->child("Button_Add")->setVisible(own);
  seat_->child("Button_Cut")->setVisible(own);
}

// Needs both seats bound. Each cannon keeps its own widgets, and only their placement and the view
// chairs change hands, so a second call undoes the first.
void Cannon::switchUI(Cannon& other) {
  std::swap(view_chair_id_, other.view_chair_id_);
  trade(*seat_, *other.seat_, {.turn = true, .scale = true});
  for (const TradedWidget& widget : kTradedWidgets) {
    trade(*seat_->child(widget.path), *other.seat_->child(widget.path), widget);
  }
}

// The cannon changes only when the server's copy comes back.
void Cannon::requestLevel(int level) {
  if (!_isMe) return;
  playSound("cannon_add.mp3");
  pb::CMDCSBulletChange_200_139 request;
  request.set_bullet_kind(1);
  request.set_chairid(AllGameManager->GetMeChairID());
  request.set_bullet_mulriple_(table_.s_gameConfig.getCannonMripleByLevel(level));
  AllGameManager->send(request);
}

bool Cannon::setCannonLevel(int level, bool applyMultiple, bool force) {
  if (level == level_ && !force) return false;
  level_ = level;
  // Without widgets only the level is stored; the multiple is left as it was, even with
  // `applyMultiple`.
  if (!barrel_) return true;
  showLevel();
  if (applyMultiple) setCannonMuitle(table_.s_gameConfig.getCannonMripleByLevel(level));
  return true;
}

void Cannon::showLevel() {
  constexpr Vec2 kMuzzles[] = {{0, 100}, {0, 100}, {0, 130}};
  // The type indexes `kMuzzles` from 0 while picture names count from 1: type 2 shows
  // `c2d_pao_03.png`, with its muzzle at 130 instead of 100.
  const int look = getCannonTypeByLevel(level_);
  barrel_->setPosition({});
  barrel_->setImage(fmt::format("c2d_pao_0{}.png", look + 1));
  // Takes away the bullet of the former level, if `fire` has not done so already. A new one
  // appears only here.
  barrel_->removeChild(kLoadedBullet);
  Node* loaded = barrel_->addChild(std::make_unique<Sprite>(fmt::format("c2d_bullet_0{}.png", look + 1)), -1);
  loaded->setName(std::string(kLoadedBullet));
  loaded->setPosition(barrel_->anchorInPoints() + kMuzzles[look]);
  loaded->setRotation(-90);  // bullets are drawn pointing right
}

void Cannon::setCannonMuitle(Gold multiple) {
  if (std::exchange(cannon_mulriple_, multiple) != multiple) showNumbers();
}

void Cannon::showNumbers() {
  if (!seat_) return;
  auto* multiple = seat_->child<Label>("AtlasLabel_CannonNum");
  multiple->setText(getGoldScale(cannon_mulriple_));
  multiple->setVisible(cannon_mulriple_ != 0);
  seat_->child<Label>("AtlasLabel_Money")->setText(getGoldScale(gold_));
}

void Cannon::playChangeCannonEffect() {
  if (!_isMe || !seat_) return;
  for (const char* file : {"paoshouji/paoshouji_01.plist", "paoshouji/paoshouji_02.plist"}) {
    particle_play(*seat_, barrel_->parent()->position(), file, 1, 0.9f);
  }
}

void Cannon::loadToggle(const Toggle& toggle) {
  Node* button = seat_->child(toggle.button);
  button->setVisible(false);
  button->child("Tag_select_1")->setVisible(false);
  // The marks stay above both effects, which lie at 2 and 3.
  for (const char* mark : {"Tag_select_1", "Tag_select_2"}) button->child(mark)->setZOrder(5);
  addToggleEffect(*button, toggle.idleMovement, 2)->setName(std::string(kIdleEffect));
}

void Cannon::switchToggle(const Toggle& toggle, bool& flag, bool on) {
  // The seat is tested first, so that without widgets the flag is left unchanged and cannot
  // disagree with the button.
  if (!seat_ || std::exchange(flag, on) == on) return;
  Node* button = seat_->child(toggle.button);
  button->child("Tag_select_1")->setVisible(on);
  button->child("Tag_select_2")->setVisible(!on);
  button->child(kIdleEffect)->setVisible(!on);
  button->removeChildByTag(kRunningEffectTag);
  if (on) addToggleEffect(*button, toggle.runningMovement, 3)->setTag(kRunningEffectTag);
}

void Cannon::openKuangbao(bool on) {
  // The multiplier belongs to the whole table and times the player's own fire, so another seat's
  // fury must leave it alone.
  if (_isMe) table_.mAutoSpeedMultiple = on ? kFuryInterval : 1;
  switchToggle(kFury, _isOpenKuangbao, on);
}

void Cannon::openDoubleCannon(bool on) { switchToggle(kDouble, _isOpenDouble, on); }

void Cannon::setGold(Gold gold) {
  gold_ = gold;
  showNumbers();
}

void Cannon::addGold(Gold gold) { setGold(saturatedSum(gold_, gold)); }

void Cannon::countEcho(Gold gold) {
  // Echoes 1 to 10 are only counted; the eleventh resets the count and its gold is taken. An echo
  // may be older than shots already paid for here, so taking each one could make the gold jump
  // back.
  if (++currentSendBulletCount_ <= kEchoesOnTrust) return;
  currentSendBulletCount_ = 0;
  setGold(gold);
}

void Cannon::showCoin(double count, Gold gold) {
  if (coins_) coins_->show_coin_animtion(count, gold, view_chair_id_ % 2 == 0);
}

// A multiple of 50 costs 100 with the double cannon. The sum stops at the limit of its type; a
// wrapped, negative cost would pass `canFire`.
Gold Cannon::shotCost() const { return saturatedSum(cannon_mulriple_, _isOpenDouble ? cannon_mulriple_ : 0); }

void Cannon::fire() {
  if (!barrel_) return;
  // A shot may come before the last recoil has ended. Starting again from the resting position
  // keeps the recoils from adding up.
  barrel_->stopAllActions();
  barrel_->setPosition({});
  barrel_->runAction(act::sequence({
      act::spawn({act::moveTo(0.12, directionOf(rotation_) * -kRecoil), act::scaleTo(0.12, 1.05)}),
      act::spawn({act::moveTo(0.15, {}), act::scaleTo(0.15, 1)}),
  }));
  barrel_->removeChild(kLoadedBullet);
}

void Cannon::setBowRotation(double radians) {
  rotation_ = radians;
  if (barrel_) barrel_->setRotation(toScreenRotation(radians));
}

// Measured at the barrel's parent, because the barrel itself moves during the recoil.
Vec2 Cannon::getPaotaiPos() const { return barrel_ ? toLocal(barrel_->parent()->worldPosition()) : Vec2(); }

Vec2 Cannon::getConnonDouble2WordPos() const {
  return seat_ ? toLocal(seat_->child(kDouble.button)->worldPosition()) : Vec2();
}

void Cannon::setLockFish(FishNode* fish) {
  // A node without a model counts as no fish, so the lock is dropped. The id is kept beside the
  // handle, and `CannonLayer::releaseLocksOn` compares it without touching the node.
  _mLockFish = fish && fish->model() ? fish : nullptr;
  _mLockFishId = _mLockFish ? fish->model()->id_ : 0;
  if (lockDisplay_) _mLockFish ? lockDisplay_->preview(*fish, inTopRow()) : lockDisplay_->clear();
}

void Cannon::clearLockEffect() {
  if (lockDisplay_) lockDisplay_->clear();
}

void Cannon::updateLock() {
  const FishNode* fish = getLockFish();
  if (!fish) return lockDisplay_->hide();
  // Checked before aiming, so that a dead or departed fish loses the lock in this frame and the
  // bow keeps its last angle.
  if (!fish->model() || !fish->model()->live_ || fish->isOutWindow()) return cancelLockFish();
  lockDisplay_->aim(getPaotaiPos(), getLockFishPos());
  if (_isMe) lockDisplay_->turnEffectWith(*fish);
  // `calcRotate` gives a direction in the field, the bow is relative to the seat. For a fish
  // straight below a top seat that is pi - pi, a bow of 0.
  setBowRotation(calcRotate(getPaotaiPos(), getLockFishPos()) - (inTopRow() ? kPi : 0));
}

}  // namespace parlour::fish
