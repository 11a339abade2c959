/*
 * Runs the fishing table from the server's messages. The constructor builds the layers over one
 * shared `_dataModel` and then wires the buttons; a status message fills the model and seats the
 * players, and the later messages add fish, shots, catches and skills. `handleMsg` routes each
 * message to its handler, which updates the model or passes the work to a layer. Between messages,
 * `Update` keeps automatic fire and target locking going frame by frame. Layers reach each other
 * through references and callbacks given in `buildLayers`, so the order in which they are made
 * matters.
 */
#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

#include "client/app/DataCenter.h"
#include "client/app/Game/fish2d/AutoLock.h"
#include "client/app/Game/fish2d/BulletLayer.h"
#include "client/app/Game/fish2d/CoinLayer.h"
#include "client/app/Game/fish2d/Effects.h"
#include "client/app/Game/fish2d/SceneLayer.h"
#include "client/app/Game/fish2d/SkillBar.h"
#include "client/model/GlobalUserItem.h"
#include "client/net/AllGameManager.h"
#include "client/net/MessageTable.h"
#include "client/packages/mvc/mvc.h"
#include "client/routes/Activities.h"
#include "client/routes/Common.h"
#include "client/routes/Shop.h"
#include "client/routes/TableScenes.h"
#include "engine/Log.h"
#include "proto/buyu.pb.h"

namespace parlour::fish {
namespace {

// Drawn from low to high: the fish swim over the scene, shots pass over the cannons, coins fly
// over both, and the layout with its buttons lies on top.
enum ZIndex {
  zIndex_sceneLayer = -2,
  zIndex_fishLayer = -1,
  zIndex_cannonLayer = 10,
  zIndex_bullet = 11,
  zIndex_gole = 13,
  zIndex_ui = 15,
};

constexpr double kFirePauseSeconds = 7;
constexpr int kRechargeOfferSeconds = 10;

// The paths live in the data centre and are set up on first use, so a table opened later finds
// them ready.
const FishPathManager& sharedPaths() {
  auto& paths = GDataCenter->getData<FishPathManager>();
  if (!paths.initialised()) paths.init_paths(FISH_PATH_VERSION);
  return paths;
}

// Reads what the kinds of spawn entry have in common; the callers add the rest. An entry type
// without `elapsed_` still compiles and leaves that field at its default.
template <class Entry>
FisModel recordOf(const Entry& entry) {
  FisModel fish{.id_ = entry.id_(), .type_ = entry.type_(), .item_ = entry.item_()};
  fish.path_delay_ = entry.path_delay_();
  fish.speed_ = entry.speed_();
  if constexpr (requires { entry.elapsed_(); }) fish.elapsed_ = entry.elapsed_();
  return fish;
}

CannonLevels levelsOf(const pb::CMDSStatusFreeBuYu_100_101& status) {
  CannonLevels levels;
  // A negative count becomes 0, which also keeps the comparison below from warning about it.
  levels.mulriple_count_ = std::max(status.mulriple_count_(), 0);
  for (const auto& level : status.cannon_mulriple_()) levels.cannon_mulriple_.push_back(level.cannon_mulriple_());
  for (const auto& bullet : status.bullet_config_()) {
    levels.bullet_config_.push_back({bullet.speed(), bullet.fire_interval()});
  }
  // A level without its multiple or its bullets does not fire, and nothing on the table says why.
  const auto multiples = std::ssize(levels.cannon_mulriple_), bullets = std::ssize(levels.bullet_config_);
  // With 10 levels, 10 multiples and 8 bullets, the warning names the bullets alone and says that
  // level 9 and those above do not fire.
  if (std::min(multiples, bullets) < levels.mulriple_count_) {
    std::vector<std::string> shortOf;
    if (multiples < levels.mulriple_count_) shortOf.push_back(fmt::format("multiples for only {}", multiples));
    if (bullets < levels.mulriple_count_) shortOf.push_back(fmt::format("bullets for only {}", bullets));
    logWarning("the fishing table has {} cannon levels but {}: level {} and those above it do not fire",
               levels.mulriple_count_, fmt::join(shortOf, " and "), std::min(multiples, bullets) + 1);
  }
  return levels;
}

void openRecharge() { openUI(routes::RechargeView); }

// The fishing table. It owns the layers and the buttons, and hands each of the server's messages to the layer that it
// concerns.
class Fish2dGameScene : public ViewBase, public GameControl {
 public:
  // The order counts: the layers come after the resources, and `initBtnBar` uses `autoLock_`,
  // which `buildLayers` creates.
  explicit Fish2dGameScene(const routes::TableArgs&) : ViewBase("game/Fish2dGameScene/Fish2dGameScene.layout") {
    loadFishingResources();
    buildLayers();
    initBtnBar();
    everyFrame([this](float) { Update(); });
    if (!AllGameManager->bSend100_1) AllGameManager->sendGameOption();
    AllGameManager->send(pb::CMDCGetPorpsCount_200_144());
  }

  void onExit() override {
    AudioUtils->stopMusic();
    AudioUtils->stopAllSounds();
  }

  void handleMsg(const std::string& name, const NetMessage& message) override {
    using Scene = Fish2dGameScene;
    // Built on the first message and kept for later ones. Each handler takes the one message type
    // that it deals with, so a new message needs a handler and an entry here.
    static const MessageTable<Scene> kRoutes{&Scene::S_StatusFree, &Scene::chang_scene,  &Scene::S_Catch_Bird,
                                             &Scene::onPathFish,   &Scene::onLinearFish, &Scene::onRoundFish,
                                             &Scene::onPauseFish,  &Scene::onShot,       &Scene::onLevelChange,
                                             &Scene::onRobotLevel, &Scene::onSkill,      &Scene::refreshItemNum};
    kRoutes.route(*this, name, message);
  }

  void onEventUserEnter(int chair, const TableUser&) override { m_cannonLayer->enter(chair); }
  void onEventUserLeave(int chair) override { m_cannonLayer->leave(chair); }

 private:
  // Puts `_dataModel` before the other arguments, so a layer's constructor must take it first. The
  // scene owns the layer as its child, and the pointer returned is just for use.
  template <class Layer, class... Arguments>
  Layer* addLayer(const char* name, int zOrder, Arguments&&... arguments) {
    Layer* layer = addChild(std::make_unique<Layer>(_dataModel, std::forward<Arguments>(arguments)...), zOrder);
    layer->setName(name);
    return layer;
  }

  void buildLayers() {
    // Merely a template: the coin layer keeps a reference to it and clones it for each banner, so
    // it has to stay in the layout, hidden.
    Node* bannerLabel = find("WinFontLabel");
    bannerLabel->setVisible(false);
    layout()->setZOrder(zIndex_ui);
    m_sceneLayer = addLayer<SceneLayer>("sceneLayer", zIndex_sceneLayer);
    // The bullet layer does not exist yet. The callback reads `m_bulletLayer` when it is called,
    // so nothing may fire before `buildLayers` is done.
    m_cannonLayer = addLayer<CannonLayer>("cannonLayer", zIndex_cannonLayer, [this] { m_bulletLayer->toFire(); });
    m_fishLayer = addLayer<FishLayer>("fishLayer", zIndex_fishLayer, sharedPaths(),
                                      [this](int id) { m_cannonLayer->releaseLocksOn(id); });
    m_fishLayer->setWorldScaleRate(1);
    // Takes the cannon layer by reference, as the coin layer takes the fish layer, so those two
    // must be made first.
    m_bulletLayer =
        addLayer<BulletLayer>("bulletLayer", zIndex_bullet, *m_cannonLayer, [this](Gold cost) { offerRecharge(cost); });
    m_coinLayer = addLayer<CoinLayer>("coinLayer", zIndex_gole, *m_fishLayer, *bannerLabel);
    autoLock_.emplace(_dataModel, *m_cannonLayer);
  }

  void initBtnBar() {
    for (const char* panel : {"Panel_SetLockFish", "Image_ExitTip", "Panel_Help", "Image_LockTip"}) {
      find(panel)->setVisible(false);
    }
    onClick("Button_Open", [this] { toggleMenu(); });
    onClick("Button_Exit", [this] { reqExitGame(); });
    onClick("Button_set", [] { openUI(routes::SettingView); });
    onClick("Button_help", [this] { find("Panel_Help")->setVisible(true); });
    onClick("Panel_Help/Button_Close", [this] { find("Panel_Help")->setVisible(false); });
    onClick("Button_package", [] { openUI(routes::PackageView, {GlobalUserItem->dwGameID}); });
    onClick("Button_charge", openRecharge);
    autoLock_->UIInitSetLockFish(*find("fishItemNode"));
    initdoshipei(find("Panel_root"));
  }

  // The tap's own sound is switched off because the wrapper plays the game's click before the
  // action.
  void onClick(std::string_view button, std::function<void()> action) {
    onTap(button, Sound::None, [action = std::move(action)] {
      AudioUtils->playEffect("sound/Game_click.mp3");
      action();
    });
  }

  void toggleMenu() {
    Node* button = find("Button_Open");
    Node* menu = find("Node_Contain");
    // The button's scale is the menu's state: 1 means closed and -1 open. Stopping the running
    // action lets a quick second tap turn the menu round halfway.
    const bool opening = button->scaleX() == 1;
    button->setScaleX(opening ? -1 : 1);
    menu->stopAllActions();
    menu->runAction(act::scaleTo(0.2, opening ? 1 : 0));
  }

  // The session leaves the table when the server reports the player gone. Until then the indicator holds the table
  // still, and its time-out offers the way back from a server that never lets him go.
  void reqExitGame() {
    leaveGame = true;
    AllGameManager->leaveTable(pb::CMDCLeaveGame_200_143());
  }

  // Asks for a shot in each frame while the finger is down or automatic fire is on; the pace is
  // not set here. A new target is sought just when the player's own cannon has none.
  void Update() {
    if (_dataModel.autoShooting() || _dataModel.m_isFingerPressed) m_bulletLayer->toFire();
    if (_dataModel.autoLocking() && !m_cannonLayer->getMyCannon()->isLockFish()) autoLock_->toLockBigFish();
  }

  void offerRecharge(Gold cost) {
    const std::string question = fmt::format("不足{}金豆\n无法继续游戏,是否前往充值", getGoldScale(cost));
    // There may be no box to close, hence the test.
    if (const auto box = askYesNo(question, openRecharge)) box->closeAfter(kRechargeOfferSeconds);
  }

  // Sets up the whole table from one message. The player's chair comes first, since the fish
  // layer's origin and the search for his own cannon depend on it, and the levels must be known
  // before `seat` turns multiples into levels.
  void S_StatusFree(const pb::CMDSStatusFreeBuYu_100_101& status) {
    _dataModel.m_myChairId = AllGameManager->GetMeChairID();
    _dataModel.m_myUserId = GlobalUserItem->dwUserID;
    _dataModel.s_gameConfig = levelsOf(status);
    _dataModel.m_isGamePause = false;
    _dataModel.mAutoSpeedMultiple = 1;
    m_fishLayer->setWorldScaleRate(1);
    m_fishLayer->setWorldOriginPos(_dataModel.m_myChairId);
    m_sceneLayer->set_scene(status.scene_());
    playMusic(fmt::format("bgm{}.mp3", _dataModel.m_curSceneId));

    m_cannonLayer->loadUI(*find("Panel_root"));
    // Clears all chairs before seating anyone, so a repeated status leaves nobody behind who has
    // gone. The player's own chair is entered here because `seat` passes over that step for him.
    for (int chair = 0; chair < GAME_PLAYER; ++chair) m_cannonLayer->leave(chair);
    m_cannonLayer->enter(_dataModel.m_myChairId);
    m_bulletLayer->resetCount();
    autoLock_->restore();
    // The count is held to the number of chairs, however many roles the message lists.
    for (int index = 0; index < countWithin(status.role_objects_(), GAME_PLAYER); ++index) {
      seat(status.role_objects_(index));
    }
    m_cannonLayer->seatLateComers();
    if (Cannon* own = m_cannonLayer->getMyCannon()) own->openKuangbao(own->isOpenKuangbao());
  }

  // A role whose chair has no cannon is passed over. A multiple of 0 or less, as from a player
  // without one, gives level 1 instead of a search.
  void seat(const pb::RoleObject& role) {
    Cannon* cannon = m_cannonLayer->getCannon(role.chair_id_());
    if (!cannon) return;
    if (cannon != m_cannonLayer->getMyCannon()) m_cannonLayer->enter(cannon->getChairId());
    const Gold multiple = role.cannon_mulriple_();
    cannon->setGold(role.catch_gold_());
    cannon->setCannonLevel(multiple <= 0 ? 1 : _dataModel.s_gameConfig.getCannonLevelByMriple(multiple));
  }

  // Speeds the fish up and holds fire for 7 seconds while the new scene sweeps in. The old sounds
  // are stopped before the wave's music starts.
  void chang_scene(const pb::CMDSChangeScene_200_100& change) {
    m_fishLayer->fish_speed_up(true);
    m_bulletLayer->pauseBulletSend();
    after(kFirePauseSeconds, [this] { m_bulletLayer->resumeBulletSend(); });
    m_sceneLayer->sweepIn(change.scene_());
    AudioUtils->stopAllSounds();
    playMusic("WaveEnter.mp3");
  }

  // The gold is credited first and does not depend on the fish: if the fish is unknown, dead or
  // without a node here, the cannon still gets its gold and its stack, and just the celebration is
  // left out.
  void S_Catch_Bird(const pb::CatchBird_200_105& report) {
    Cannon* cannon = m_cannonLayer->getCannon(report.chair_id_());
    if (!cannon) return;
    const CoinLayer::Catch spoils{report.catch_gold_(), report.isdouble(), report.is_die() == 1};
    // The stack's height is the gold in multiples of the cannon: 120 gold at a multiple of 10 asks
    // for 12 coins.
    if (spoils.gold != 0) {
      cannon->addGold(spoils.gold);
      // A newcomer's multiple is unknown until he fires.
      cannon->showCoin(divideOr(spoils.gold, cannon->getCannonMuitle(), CoinsNode::kMostCoins), spoils.gold);
    }

    const FishRecord fish = _dataModel.findFish(report.bird_id_());
    if (!fish || !fish->live_ || !fish->node_) return;
    m_coinLayer->celebrate(*cannon, *fish, spoils);
    // The totals count the player's own catches alone, and those without gold are not counted as
    // dealt with.
    if (cannon == m_cannonLayer->getMyCannon() && spoils.gold > 0) {
      m_bulletLayer->forgetOutOfGold();
      _dataModel.m_SingleGameTotalGold = saturatedSum(_dataModel.m_SingleGameTotalGold, spoils.gold);
      ++_dataModel.m_FishDealCountManager[fish->type_];
    }
    // Comes last, since `celebrate` still needs the fish's node to know where the coins start.
    if (spoils.dies) m_fishLayer->fishDead(fish, false);
  }

  // These fish are sent without a move of their own; the path's id, type and offset go into the
  // record instead.
  void onPathFish(const pb::CMDSSendBird_200_107& spawn) {
    for (const pb::PathBird& entry : spawn.send_bird()) {
      FisModel fish = recordOf(entry);
      fish.path_id_ = entry.path_id_();
      fish.path_type_ = entry.path_type_();
      fish.path_offset_ = {entry.path_offset_x(), entry.path_offset_y()};
      m_fishLayer->sendFish(fish);
    }
  }

  // Of the three kinds with a move of their own, only these are mirrored with the table.
  void onLinearFish(const pb::CMDSSendBirdLinear_200_132& spawn) {
    const float rate = m_fishLayer->getWorldScaleRate();
    const auto seen = [this, rate](Vec2 point) {
      // Scaled before it is mirrored, so the height must be scaled too: at a rate of 1, a point at
      // y = 100 goes to `kRevolutionHeight` - 100 and keeps its x.
      point = point * rate;
      return _dataModel.mirrored() ? Vec2{point.x, kRevolutionHeight * rate - point.y} : point;
    };
    for (const pb::LinearBird& entry : spawn.sendbirdlinear()) {
      FisModel fish = recordOf(entry);
      fish.position_ = seen({entry.start_x(), entry.start_y()});
      const Vec2 end = seen({entry.end_x(), entry.end_y()});
      m_fishLayer->sendFish(fish, std::make_unique<Action_Bird_Move_Linear>(fish.speed_, fish.position_, end));
    }
  }

  // Lengths and durations are scaled alike, so the ratio of radius to time stays as sent; angles
  // need no scaling. This scene sets the rate to 1, which leaves all the values as they are.
  void onRoundFish(const pb::CMDSSendBirdRound_200_133& spawn) {
    const float rate = m_fishLayer->getWorldScaleRate();
    for (const pb::RoundBird& entry : spawn.sendbirdround()) {
      const Action_Bird_Round_Move::Circle circle{Vec2{entry.center_x(), entry.center_y()} * rate,
                                                  entry.radius_() * rate,
                                                  entry.rotate_duration_() * rate,
                                                  entry.start_angle_(),
                                                  entry.rotate_angle_(),
                                                  entry.move_duration_() * rate};
      m_fishLayer->sendFish(recordOf(entry), std::make_unique<Action_Bird_Round_Move>(entry.speed_(), circle));
    }
  }

  void onPauseFish(const pb::CMDSSendBirdPauseLinear_200_137& spawn) {
    const float rate = m_fishLayer->getWorldScaleRate();
    for (const pb::PauseBird& entry : spawn.sendbirdpauselinear()) {
      m_fishLayer->sendFish(
          recordOf(entry),
          std::make_unique<Action_Bird_Move_Pause_Linear>(
              entry.speed_(), entry.pause_time_(), Vec2(entry.start_x(), entry.start_y()) * rate,
              Vec2(entry.pause_x(), entry.pause_y()) * rate, Vec2(entry.end_x(), entry.end_y()) * rate));
    }
  }

  void onShot(const pb::CMDSSendBullet_200_109& shot) {
    // The fields are filled by position, so their order here must follow that of the bullet's
    // struct.
    m_bulletLayer->netSendBullet({shot.chair_id_(), shot.rotation_(), shot.bullet_mulriple_(), shot.lock_bird_id_(),
                                  shot.bullet_kind(), shot.cur_gold_()},
                                 false);
  }

  void onLevelChange(const pb::CMDCSBulletChange_200_139& change) {
    m_cannonLayer->changeMultiple(change.chairid(), change.bullet_mulriple_());
  }

  // The same change as in `onLevelChange`, from a message that names its field differently.
  void onRobotLevel(const pb::AndroidFire_200_138& change) {
    m_cannonLayer->changeMultiple(change.chairid(), change.fire_multe());
  }

  // The tip appears for a skill used at any chair, but the cooldown, the automatic modes, the
  // freeze and the count follow for the player's own chair alone.
  void onSkill(const pb::CMDSUseProps_200_141& result) {
    const int kind = result.props_kind();
    showFlyTips(fmt::format("{}{}{}", result.chairid(), result.bopen() ? "号玩家使用技能" : "号玩家结束技能", kind));
    // Compares the values themselves even if one type is signed and the other is not, where a
    // plain `!=` would convert first.
    if (std::cmp_not_equal(result.chairid(), _dataModel.m_myChairId)) return;

    skills_.enterCDTime(kind, result.time());
    const auto skill = static_cast<Skill>(kind);
    // The flag is turned round on the way: a skill that opens passes false, and one that ends
    // passes true.
    if (skill == Skill::AutoFire) autoLock_->lockAutoCallback(AutoLock::Kind::Fire, !result.bopen());
    if (skill == Skill::Lock) autoLock_->lockAutoCallback(AutoLock::Kind::LockAndFire, !result.bopen());
    // The end of a freeze needs no step here, because `Ding_play` releases the fish by its own
    // timer.
    if (skill == Skill::Freeze && result.bopen()) {
      // The button belongs to the layout and the splash to the coin layer, so the place goes
      // through world coordinates.
      m_coinLayer->splashIce(m_coinLayer->toLocal(skills_.buttonOf(kind)->worldPosition()));
      m_coinLayer->Ding_play();
    }
    skills_.refreshItemNumOne(kind, result.cout());
  }

  void refreshItemNum(const pb::CMDSGetPorpsInfo_200_145& counts) {
    for (const pb::SkillCount& entry : counts.info()) skills_.refreshItemNumOne(entry.props_kind(), entry.count());
  }

  GameFrame _dataModel;
  SceneLayer* m_sceneLayer = nullptr;
  FishLayer* m_fishLayer = nullptr;
  CannonLayer* m_cannonLayer = nullptr;
  BulletLayer* m_bulletLayer = nullptr;
  CoinLayer* m_coinLayer = nullptr;
  // Optional because it needs the cannon layer, which is not there until `buildLayers` runs.
  std::optional<AutoLock> autoLock_;
  // Initialised before the constructor's body, so its panel must already be in the layout that the
  // base class was given.
  SkillBar skills_{*find("Panel_center_right")};
};

// Constructed when the program starts, which ties the scene to its route before anyone opens it.
const RegisterView<Fish2dGameScene> registration(routes::Fish2dGameScene);

}  // namespace
}  // namespace parlour::fish
