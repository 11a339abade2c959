#include <chrono>
#include <typeinfo>

#include "bench/Bench.h"
#include "client/app/DataCenter.h"
#include "client/app/Game/fish2d/FishNode.h"
#include "client/app/Game/fish2d/FishPathManager.h"
#include "engine/Stage.h"
#include "support/Angler.h"

namespace parlour::test {
namespace {

using namespace fish;

constexpr int kBullets = 168;
constexpr int kWarmFrames = 5;
constexpr int kTimedFrames = 25;
constexpr int kRuns = 5;

// The heaviest frame of the fishing table: a crowd of fish, all four seats' bullets in flight with their nets, and the
// coins of a burst.
class CrowdedTable {
 public:
  explicit CrowdedTable(int fishCount) {
    angler_.calmTheSea();
    angler_.sitDown();
    pb::CMDSSendBird_200_107 spawn;
    for (int id = 1; id <= fishCount; ++id) {
      pb::PathBird& entry = *spawn.add_send_bird();
      entry.set_id_(id);
      // Mostly small fish, as at a real table; those of type 9 give the most coins.
      entry.set_type_(id % 25 == 0 ? 16 + id / 25 % 12 : id % 2 == 0 ? 9 : id / 2 % 16);
      entry.set_path_id_(id % 130);
      entry.set_path_type_(1);
      entry.set_speed_(1);
      entry.set_path_delay_(random_.real(0, 7));
    }
    rig_.standin.game.push(spawn);
    rig_.player.wait(10);
    angler_.putFish(fishCount + 1, kBurstFish, kField.center());
    angler_.reportCatch(2, fishCount + 1, 8000);
    rig_.player.wait(0.6);
  }

  // Between two timed frames, replaces the bullets that have hit.
  void reload() {
    for (auto missing = kBullets - std::ssize(angler_.bullets()); missing > 0; --missing) {
      pb::CMDSSendBullet_200_109 shot;
      shot.set_chair_id_(std::array{0, 1, 3}[missing % 3]);
      shot.set_rotation_(random_.real(-1.5, 1.5));
      shot.set_bullet_mulriple_(100 * kGoldPerBean);
      if (--allowance_ < 0) break;
      rig_.standin.game.push(shot);
    }
    allowance_ = kShotsPerFrame;
    rig_.frame();
  }

  Angler& angler() { return angler_; }

 private:
  static constexpr int kShotsPerFrame = 2;

  Rig rig_;
  Angler angler_{rig_};
  Random random_;
  int allowance_ = kBullets;
};

// The least that the table's motion could cost: the same fish along the same paths and the same coins along the same
// arcs, stepped by one loop over plain arrays, without nodes and without allocating.
class PlainMotion {
 public:
  explicit PlainMotion(Angler& angler) {
    const auto& paths = GDataCenter->getData<FishPathManager>();
    for (FishNode* node : angler.fishes()) {
      const FisModel& model = *node->model();
      const FishPath* path = paths.get_paths(model.path_id_, model.path_type_);
      if (!path || path->empty()) continue;
      paths_.push_back(placePath(*path, model.path_offset_, false));
      fish_.push_back({model.speed_, static_cast<double>(-model.path_delay_)});
    }
    for (std::size_t index = 0; index < fish_.size(); ++index) fish_[index].path = &paths_[index];
    Random random;
    for (Node* coin : angler.layer("coinLayer").children()) {
      if (typeid(*coin) != typeid(Sprite) || !coin->visible()) continue;
      coins_.push_back({coin->position(),
                        coin->position(),
                        {random.real(100, 1200), 40},
                        0.6f,
                        static_cast<float>(0.1 + 0.04 * static_cast<double>(coins_.size() % 10))});
    }
  }

  void step(float seconds) {
    for (Fish& fish : fish_) {
      fish.elapsed += seconds * fish.speed;
      if (fish.elapsed < 0) continue;
      const Move_Point point = pointAlong(*fish.path, fish.elapsed / BIRD_FRAME_SPEED);
      fish.position = toScreen(point.position_);
      fish.angle = 360 - point.angle_;
    }
    for (Coin& coin : coins_) {
      coin.time += seconds;
      const float time = coin.time;
      constexpr float kRise = 0.4f, kBounce = 1.1f, kJump = 0.9f;
      if (time < kRise) {
        coin.position = coin.start + Vec2(0, 190) * ease::sineOut(time / kRise);
      } else if (time < kRise + kBounce) {
        coin.position = coin.start + Vec2(0, 190) + Vec2(0, -120) * ease::bounceOut((time - kRise) / kBounce);
      } else if (const float jumping = time - kRise - kBounce - coin.rest; jumping >= 0) {
        const float share = ease::sineIn(std::min(jumping / kJump, 1.f));
        const Vec2 from = coin.start + Vec2(0, 70);
        coin.position = mix(from, coin.target, share) + Vec2(0, 120 * 4 * share * (1 - share));
      }
      coin.frame = static_cast<int>(time / 0.1f) % 8;
    }
  }

  std::size_t coins() const { return coins_.size(); }

 private:
  struct Fish {
    float speed;
    double elapsed;
    const FishPath* path = nullptr;
    Vec2 position;
    float angle = 0;
  };
  struct Coin {
    Vec2 start, position, target;
    float time, rest;
    int frame = 0;
  };

  std::vector<FishPath> paths_;
  std::vector<Fish> fish_;
  std::vector<Coin> coins_;
};

double secondsOfUpdate() {
  const auto start = std::chrono::steady_clock::now();
  stage().update(kStep);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct Update {
  double seconds = 0;
  // Over the same motion by plain loops.
  double overLimit = 0;
  std::uint64_t allocations = 0;
};

Update measureUpdate(int fishCount) {
  CrowdedTable table(fishCount);
  for (int frame = 0; frame < kWarmFrames; ++frame) {
    table.reload();
    stage().update(kStep);
  }
  PlainMotion limit(table.angler());
  Update measured;
  std::vector<double> times, ratios;
  times.reserve(kTimedFrames);
  ratios.reserve(kTimedFrames);
  for (int frame = 0; frame < kTimedFrames; ++frame) {
    table.reload();
    const std::uint64_t before = allocationsSoFar();
    times.push_back(secondsOfUpdate());
    measured.allocations += allocationsSoFar() - before;
    const double plain = secondsOf([&] { limit.step(kStep); });
    ratios.push_back(times.back() / plain);
  }
  measured.seconds = median(times);
  measured.overLimit = median(ratios);
  return measured;
}

}  // namespace

void benchFishing() {
  {
    CrowdedTable table(200);
    FrameMeter meter;
    std::vector<double> ratios;
    for (int frame = 0; frame < 25; ++frame) {
      table.reload();
      ratios.push_back(meter.ratio([] { stage().update(kStep); }, 1));
    }
    report("frame_ratio_fishing", median(ratios));
    report("draw_calls_fishing", meter.drawCalls());
    report("quads_fishing", meter.renderer().statistics().quads);
  }
  std::vector<double> growth, limits, few, many, most;
  std::uint64_t allocations = 0;
  for (int run = 0; run < kRuns; ++run) {
    const Update small = measureUpdate(200);
    const Update large = measureUpdate(800);
    growth.push_back(large.seconds / small.seconds);
    limits.push_back(large.overLimit);
    few.push_back(small.seconds * 1000);
    many.push_back(large.seconds * 1000);
    allocations = std::max(allocations, large.allocations);
  }
  most.push_back(measureUpdate(1600).seconds * 1000);
  reportSpread("growth_ratio_fishing", growth);
  reportSpread("limit_ratio_fishing", limits);
  reportSpread("update_ms_fishing_200", few);
  reportSpread("update_ms_fishing_800", many);
  report("update_ms_fishing_1600", most.front());
  report("allocations_fishing", static_cast<double>(allocations));
}

}  // namespace parlour::test
