#include "standin/games/fishing/Fishing.h"

#include "client/app/Game/fish2d/rules/CannonLevels.h"
#include "engine/Checked.h"
#include "proto/buyu.pb.h"
#include "standin/areas/Tasks.h"
#include "standin/games/Deeds.h"
#include "standin/games/Tables.h"
#include "standin/games/fishing/Shoals.h"

namespace parlour::standin {
namespace {

using namespace fish;

constexpr std::array<int, 9> kBeansPerBullet = {10, 20, 30, 50, 80, 100, 200, 500, 1000};
// By kind, from 1.
constexpr std::array<int, 5> kSkillSeconds = {3, 20, 15, 5, 20};
constexpr int kWaveSeconds = 8;
constexpr double kRobotBeat = 0.4;

// The props in the backpack that the skills use up, by their ids in the wallet's `kProps`.
constexpr int kFreezeProp = 5, kSummonProp = 6, kLockProp = 7, kFuryProp = 8;
// The prop of each skill, by kind from 1; automatic fire has none.
constexpr std::array<std::optional<int>, kSkillSeconds.size()> kSkillProps = {kSummonProp, std::nullopt, kFuryProp,
                                                                              kFreezeProp, kLockProp};

// How many times a player has fired automatically.
struct AutoFireUsed {
  int times = 0;
};

// Sells bullets, decides the hits that players report, and keeps a robot fishing beside them.
class FishingDealer : public Dealer {
 public:
  FishingDealer(Table& table, const Fishing& switches) : table_(table), switches_(switches) {}

  int chairCount() const override { return GAME_PLAYER; }

  void startHand() override {
    table_.after(1, [this] { everySecond(); });
    table_.after(kRobotBeat, [this] { playRobots(); });
  }

  void onSeated(int chair) override {
    cannons_[chair] = {};
    away_[chair] = {.heard = shoals_.lastSent()};
  }

  void onHeard(int chair) override { away_[chair].heard = shoals_.lastSent(); }

  // What is sent to a link that has gone silent or been cut does not reach him, so he gets it again when he is back.
  void onPresenceChanged(int chair) override {
    if (!table_.seat(chair).offline) return;
    Absence& away = away_[chair];
    if (!away.since) away.since = away.heard;
    away.any = true;
  }

  void sendSnapshot(int chair) override {
    pb::CMDSStatusFreeBuYu_100_101 status;
    status.set_scene_(scene_);
    status.set_mulriple_count_(kBeansPerBullet.size());
    for (const int beans : kBeansPerBullet) {
      status.add_cannon_mulriple_()->set_cannon_mulriple_(beans * kGoldPerBean);
      pb::BulletConfig& bullet = *status.add_bullet_config_();
      bullet.set_speed(900);
      bullet.set_fire_interval(200);
    }
    for (int other = 0; other < GAME_PLAYER; ++other) {
      pb::RoleObject& role = *status.add_role_objects_();
      role.set_chair_id_(table_.seat(other).account ? other : INVALID_CHAIR);
      if (!table_.seat(other).account) continue;
      role.set_catch_gold_(goldOf(other));
      role.set_cannon_mulriple_(multipleOf(other));
    }
    table_.send(chair, status);
    if (switches_.sendsFish && !std::exchange(stocked_, true)) shoals_.scatter();
    if (const auto since = std::exchange(away_[chair].since, std::nullopt)) shoals_.sendAgain(chair, *since);
  }

  void onMessage(int chair, const Incoming& message) override {
    if (const auto* shot = message.as<pb::CMDCFire_200_201>()) return fire(chair, *shot);
    if (const auto* hit = message.as<pb::CMDCCatchFish_200_205>()) return judgeHit(chair, hit->fish_id_());
    if (const auto* change = message.as<pb::CMDCSBulletChange_200_139>()) return changeMultiple(chair, *change);
    if (const auto* use = message.as<pb::CMDCUseProps_200_140>()) return useSkill(chair, use->props_kind());
    if (message.as<pb::CMDCGetPorpsCount_200_144>()) return enterTable(chair);
    if (message.as<pb::CMDCLeaveGame_200_143>()) table_.unseat(chair, UserStatus::Gone);
  }

 private:
  struct Cannon {
    int beans = kBeansPerBullet[0];
    int bulletsInFlight = 0;
  };
  struct Absence {
    // The last fish sent before his last heartbeat.
    int heard = 0;
    // The last fish that he can have seen, until his next snapshot has sent him those after it.
    std::optional<int> since;
    // Whether he has been away since he sat down.
    bool any = false;
  };

  Gold goldOf(int chair) const { return table_.score(chair) * kGoldPerBean; }
  Gold multipleOf(int chair) const { return cannons_[chair].beans * kGoldPerBean; }

  void everySecond() {
    table_.after(1, [this] { everySecond(); });
    ++secondsInScene_;
    if (switches_.seatsRobot && secondsInScene_ == 2 && !std::exchange(robotCame_, true)) table_.seatBot();
    if (!switches_.sendsFish || secondsInScene_ < 0) return;
    if (secondsInScene_ == 0) return shoals_.sendRing();
    secondsInScene_ < switches_.secondsPerScene ? shoals_.tick() : changeScene();
  }

  void changeScene() {
    scene_ = (scene_ + 1) % kSceneCount;
    secondsInScene_ = -kWaveSeconds;
    shoals_.forgetAll();
    pb::CMDSChangeScene_200_100 change;
    change.set_scene_(scene_);
    table_.sendToAll(change);
  }

  void fire(int chair, const pb::CMDCFire_200_201& shot) {
    const int bullets = shot.bullet_type_() & BULLET_DOUBLE ? 2 : 1;
    const int cost = cannons_[chair].beans * bullets;
    if (shot.bullet_mulriple_() != multipleOf(chair) || table_.score(chair) < cost) {
      pb::CMDSFireFailed_200_104 refusal;
      refusal.set_chair_id_(chair);
      refusal.set_nowglod(goldOf(chair));
      return table_.send(chair, refusal);
    }
    table_.addScore(chair, -cost);
    cannons_[chair].bulletsInFlight += bullets;
    pb::CMDSSendBullet_200_109 report;
    report.set_chair_id_(chair);
    report.set_rotation_(shot.rote_());
    report.set_bullet_mulriple_(multipleOf(chair));
    report.set_lock_bird_id_(shot.lock_bird_id_());
    report.set_bullet_kind(shot.bullet_type_());
    report.set_cur_gold_(goldOf(chair));
    table_.sendToAll(report);
  }

  void judgeHit(int chair, int fishId) {
    if (cannons_[chair].bulletsInFlight == 0) return;
    --cannons_[chair].bulletsInFlight;
    const Shoals::Fish* fish = shoals_.find(fishId);
    if (!fish || !table_.random().chance(switches_.catchChance.value_or(1.f / static_cast<float>(fish->odds()))))
      return;

    const bool critical = table_.random().chance(0.1f);
    const int beans = fish->odds() * cannons_[chair].beans * (critical ? 2 : 1);
    shoals_.remove(fishId);
    table_.addScore(chair, beans);
    countCatch(chair);
    pb::CatchBird_200_105 report;
    report.set_chair_id_(chair);
    report.set_bird_id_(fishId);
    report.set_catch_gold_(beans * kGoldPerBean);
    report.set_now_money(goldOf(chair));
    report.set_isdouble(critical);
    report.set_is_die(1);
    table_.sendToAll(report);
  }

  // Adds a catch to the player's deeds, and lights a task's dot that it completes. A robot's catches count for
  // nothing, since nobody sees its tasks.
  void countCatch(int chair) {
    Account* angler = table_.seat(chair).account;
    if (!angler || angler->isBot) return;
    angler->state<Deeds>().add(table_.standin().today(), [](Deeds::Tally& tally) { ++tally.fishCaught; });
    table_.standin().area<Tasks>().noteProgress(*angler);
  }

  void changeMultiple(int chair, pb::CMDCSBulletChange_200_139 change) {
    for (const int beans : kBeansPerBullet) {
      if (beans * kGoldPerBean == change.bullet_mulriple_()) cannons_[chair].beans = beans;
    }
    change.set_chairid(chair);
    change.set_bullet_mulriple_(multipleOf(chair));
    table_.sendToAll(change);
  }

  // The skills that props stand for are counted in the player's backpack, which the lobby shows too.
  int skillsLeft(int chair, int kind) {
    Account& account = *table_.seat(chair).account;
    const std::optional<int> prop = kSkillProps[kind - 1];
    if (!prop) return switches_.autoFireUses - account.state<AutoFireUsed>().times;
    const auto held = account.props.find(*prop);
    return held == account.props.end() ? 0 : held->second;
  }
  void useUp(int chair, int kind) {
    Account& account = *table_.seat(chair).account;
    const std::optional<int> prop = kSkillProps[kind - 1];
    if (prop) {
      account.useProp(*prop);
    } else {
      ++account.state<AutoFireUsed>().times;
    }
  }

  // A table that opens asks for the skill counts. One that opens for a player who has been away, as after a restart,
  // has no fish yet.
  void enterTable(int chair) {
    sendSkillCounts(chair);
    if (std::exchange(away_[chair].any, false)) shoals_.sendAgain(chair);
  }

  void sendSkillCounts(int chair) {
    pb::CMDSGetPorpsInfo_200_145 counts;
    for (int kind = 1; kind <= std::ssize(kSkillSeconds); ++kind) {
      pb::SkillCount& entry = *counts.add_info();
      entry.set_props_kind(kind);
      entry.set_count(skillsLeft(chair, kind));
    }
    table_.send(chair, counts);
  }

  void useSkill(int chair, int kind) {
    if (!inRange(kind, 1, kSkillSeconds.size()) || skillsLeft(chair, kind) <= 0) return;
    useUp(chair, kind);
    pb::CMDSUseProps_200_141 result;
    result.set_chairid(chair);
    result.set_props_kind(kind);
    result.set_cout(skillsLeft(chair, kind));
    result.set_bopen(true);
    result.set_time(kSkillSeconds[kind - 1]);
    table_.sendToAll(result);
    if (static_cast<Skill>(kind) == Skill::Summon) shoals_.sendGiant();

    const int seconds = result.time();
    result.set_bopen(false);
    result.set_time(1);
    table_.after(seconds, [this, result] { table_.sendToAll(result); });
  }

  void playRobots() {
    table_.after(kRobotBeat, [this] { playRobots(); });
    ++beats_;
    for (int chair = 0; chair < GAME_PLAYER; ++chair) {
      const Account* account = table_.seat(chair).account;
      if (account && account->isBot && secondsInScene_ >= 0) playRobot(chair);
    }
  }

  // Nobody reports a robot's hits, so it catches only what it has locked, which its bullets are sure to reach.
  void playRobot(int chair) {
    constexpr int kBeatsPerRound = 50;
    const int beat = beats_ % kBeatsPerRound;
    if (beat == 0) changeRobotMultiple(chair);
    if (beat % 10 > 6) return;

    const auto target = beat >= 20 ? shoals_.target() : std::nullopt;
    pb::CMDCFire_200_201 shot;
    shot.set_rote_(std::sin(static_cast<float>(beats_) * 0.15f));
    shot.set_bullet_mulriple_(multipleOf(chair));
    shot.set_lock_bird_id_(target.value_or(kNoFish));
    shot.set_bullet_type_(beat / 10 == 1 ? BULLET_DOUBLE : 0u);
    fire(chair, shot);
    if (target) table_.after(0.6, [this, chair, target] { judgeHit(chair, *target); });
  }

  void changeRobotMultiple(int chair) {
    cannons_[chair].beans = kBeansPerBullet[table_.random().between(0, 6)];
    pb::AndroidFire_200_138 change;
    change.set_chairid(chair);
    change.set_fire_multe(multipleOf(chair));
    table_.sendToAll(change);
  }

  Table& table_;
  const Fishing& switches_;
  Shoals shoals_{table_};
  std::array<Cannon, GAME_PLAYER> cannons_;
  std::array<Absence, GAME_PLAYER> away_;
  int scene_ = 0;
  // Negative while the wave passes.
  int secondsInScene_ = 0;
  int beats_ = 0;
  bool stocked_ = false;
  bool robotCame_ = false;
};

}  // namespace

Fishing::Fishing(Standin& owner) : Area(owner) {
  standin.area<Tables>().deal({kinds::kFishing},
                              [this](Table& table) { return std::make_unique<FishingDealer>(table, *this); });
}

STANDIN_AREA(Fishing);

}  // namespace parlour::standin
