#include "bench/Bench.h"
#include "engine/Stage.h"
#include "support/Angler.h"

namespace parlour::test {
namespace {

using namespace fish;

constexpr int kBullets = 168;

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

 private:
  static constexpr int kShotsPerFrame = 2;

  Rig rig_;
  Angler angler_{rig_};
  Random random_;
  int allowance_ = kBullets;
};

double updateSeconds(int fishCount) {
  CrowdedTable table(fishCount);
  std::vector<double> times;
  for (int frame = 0; frame < 25; ++frame) {
    table.reload();
    times.push_back(secondsOf([] { stage().update(kStep); }));
  }
  return median(times);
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
  const double few = updateSeconds(200);
  report("growth_ratio_fishing", updateSeconds(800) / few);
}

}  // namespace parlour::test
