/*
 * Measures the fishing table under a heavy load, both its whole frames and its update alone.
 * CrowdedTable fills a table through server messages and keeps its bullets topped up; PlainMotion
 * copies what moves on it into arrays and performs the same motion in loops. `measureUpdate` steps
 * the two in turn, so each update is set against a plain one made just after it. `benchFishing`
 * repeats this for several sizes of crowd and prints how the cost grows. The table must be filled
 * and warmed before PlainMotion copies it, because the copy doesn't follow later changes.
 */
#include <chrono>
#include <typeinfo>

#include "bench/Bench.h"
#include "client/app/DataCenter.h"
#include "client/app/Game/fish2d/Effects.h"
#include "client/app/Game/fish2d/FishNode.h"
#include "client/app/Game/fish2d/FishPathManager.h"
#include "engine/Armature.h"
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
  // Brings the table to its heaviest state in order: the crowd first, then the bullets and their
  // nets, and last the burst, so that its coins are still in the air when measuring starts.
  explicit CrowdedTable(int fishCount) {
    angler_.calmTheSea();
    angler_.sitDown();
    pb::CMDSSendBird_200_107 spawn;
    // The kinds follow from the id: 50 gets type 16 + 2 = 18, 48 gets 9, and 7 gets 3. The same
    // count thus gives the same mix in each run.
    for (int id = 1; id <= fishCount; ++id) {
      pb::PathBird& entry = *spawn.add_send_bird();
      entry.set_id_(id);
      // Mostly small fish, as at a real table; those of type 9 give the most coins.
      entry.set_type_(id % 25 == 0 ? 16 + id / 25 % 12 : id % 2 == 0 ? 9 : id / 2 % 16);
      // Path ids run from 0 to 129 and then repeat, so a larger crowd shares paths: fish 130 and
      // 260 both get path 0.
      entry.set_path_id_(id % 130);
      entry.set_path_type_(1);
      entry.set_speed_(1);
      entry.set_path_delay_(random_.real(0, 7));
    }
    rig_.standin.game.push(spawn);
    // Longer than the greatest delay of 7 given above, so that the late fish have set out too.
    rig_.player.wait(10);
    // Long enough for the first nets to come back, so that their pools have grown to the table's shooting.
    for (int frame = 0; frame < kFillingFrames; ++frame) reload();
    // The crowd has the ids up to `fishCount`, so the next one is free, and the catch below names
    // the same fish.
    angler_.putFish(fishCount + 1, kBurstFish, kField.center());
    angler_.reportCatch(2, fishCount + 1, 8000);
    // PlainMotion starts its coins at this same 0.6.
    rig_.player.wait(0.6);
  }

  // Between two timed frames, replaces the bullets that have hit.
  void reload() {
    // The signed size matters: with more bullets than wanted the difference is negative and the
    // loop doesn't run.
    for (auto missing = kBullets - std::ssize(angler_.bullets()); missing > 0; --missing) {
      pb::CMDSSendBullet_200_109 shot;
      shot.set_chair_id_(std::array{0, 1, 3}[missing % 3]);
      shot.set_rotation_(random_.real(-1.5, 1.5));
      shot.set_bullet_mulriple_(100 * kGoldPerBean);
      // With five missing and an allowance of 2, two shots go out and the third ends the loop. The
      // rest wait for later calls, so one frame isn't loaded with a whole volley.
      if (--allowance_ < 0) break;
      rig_.standin.game.push(shot);
    }
    allowance_ = kShotsPerFrame;
    // Runs a frame after the shots are pushed. Callers keep this call outside their timing.
    rig_.frame();
  }

  Angler& angler() { return angler_; }

 private:
  static constexpr int kShotsPerFrame = 2;
  static constexpr int kFillingFrames = 90;

  // Must stand before `angler_`, which is built from it.
  Rig rig_;
  Angler angler_{rig_};
  Random random_;
  // The first call of `reload` may fire the full number; after it the allowance is
  // `kShotsPerFrame`.
  int allowance_ = kBullets;
};

// The least that the table's update could cost: the same work, done by loops over plain arrays, without nodes and
// without allocating. The same fish swim along the same paths and show their animations' pictures, the same bullets
// fly, rebound and look for a fish to hit among those near them, the same nets play their tracks, and the same coins
// fly the same arcs. Only what a hit sets off, which a timed frame of the table has few of, is left out.
class PlainMotion {
 public:
  // Copies the table as it stands, so that `step` needs no nodes. Fish are entered in the order of
  // `fishes`, and that index later decides which of several touched fish a bullet hits.
  explicit PlainMotion(Angler& angler) {
    const auto& paths = GDataCenter->getData<FishPathManager>();
    for (FishNode* node : angler.fishes()) {
      const FisModel& model = *node->model();
      const FishPath* path = paths.get_paths(model.path_id_, model.path_type_);
      // A fish without a path has nothing to follow. Skipping it before both push_back calls keeps
      // `paths_` and `fish_` matched by index.
      if (!path || path->empty()) continue;
      paths_.push_back(placePath(*path, model.path_offset_, false));
      // A fish without a hit box gets a size of zero, which `stepBullets` passes over.
      const std::optional<Size> box = hitBoxOf(model.type_, model.item_);
      fish_.push_back({model.speed_, static_cast<double>(-model.path_delay_), box.value_or(Size{})});
    }
    // Only now are the pointers taken, since a growing `paths_` would have moved its elements.
    for (std::size_t index = 0; index < fish_.size(); ++index) fish_[index].path = &paths_[index];
    // Every fish, its shadow and each member of a ring shows an animation's pictures.
    forEachBelow(angler.layer("fishLayer"), [&](Node& node) {
      auto* fish = dynamic_cast<FishNode*>(&node);
      const FrameAnimation* swimming = fish ? findFishAnimation(fish->getType()) : nullptr;
      if (!swimming || swimming->frames.empty()) return;
      const bool ring = dynamic_cast<SpecialFishNode*>(fish) != nullptr;
      // A ring counts once for each child: one with five children adds five animations.
      const std::size_t members = ring ? node.children().size() : 1;
      for (std::size_t member = 0; member < members; ++member) {
        animations_.push_back({swimming->duration(), static_cast<std::uint32_t>(swimming->frames.size())});
      }
    });
    for (Node* bullet : angler.bullets()) {
      // The node's rotation is 90 degrees off its flight; `stepBullets` takes the same 90 away
      // when it turns the direction back.
      bullets_.push_back({bullet->position(), toNetRotation(bullet->rotation() + 90), 600});
    }
    forEachBelow(angler.layer("bulletLayer"), [&](Node& node) {
      auto* net = dynamic_cast<Armature*>(&node);
      if (!net || !net->visible()) return;
      nets_.push_back({tracksOf(*net), 0});
    });
    Random random;
    for (Node* coin : angler.layer("coinLayer").children()) {
      // The exact type is compared, because a dynamic_cast would also let through classes derived
      // from Sprite.
      if (typeid(*coin) != typeid(Sprite) || !coin->visible()) continue;
      // The coin's present position serves as its start. The last value is its rest before the
      // jump, from 0.1 to 0.46 in steps of 0.04, so that the coins leave one after another: the
      // 13th gets 0.1 + 0.04 * 2 = 0.18.
      coins_.push_back({coin->position(),
                        coin->position(),
                        {random.real(100, 1200), 40},
                        0.6f,
                        static_cast<float>(0.1 + 0.04 * static_cast<double>(coins_.size() % 10))});
    }
  }

  // The fish must move before the bullets, which are tested against this step's positions. The
  // other parts don't depend on each other.
  void step(float seconds) {
    stepFish(seconds);
    stepAnimations(seconds);
    stepBullets(seconds);
    stepNets(seconds);
    stepCoins(seconds);
  }

  std::size_t coins() const { return coins_.size(); }

 private:
  // `elapsed` is negative while the fish still waits for its delay to pass, and `swimming` is
  // false until then. `path` points into `paths_`.
  struct Fish {
    float speed;
    double elapsed;
    Size box;
    const FishPath* path = nullptr;
    Vec2 position;
    float angle = 0;
    bool swimming = false;
  };
  struct Animation {
    double duration;
    std::uint32_t count;
    double time = 0;
    std::uint32_t picture = 0;
  };
  // `direction` is in radians and `rotation` is the node's. `hit` is an index into `fish_`, or -1
  // for none.
  struct Bullet {
    Vec2 position;
    double direction;
    float speed;
    // What it writes to its node and its shadow's.
    std::array<Vec2, 2> placed{};
    float rotation = 0;
    int hit = -1;
  };
  struct Key {
    double time;
    Vec2 value;
    Ease ease;
  };
  struct Track {
    std::vector<Key> keys;
    Vec2 value;
  };
  struct Net {
    std::vector<Track> tracks;
    double time;
  };
  struct Coin {
    Vec2 start, position, target;
    float time, rest;
    int frame = 0;
  };

  // Visits all descendants, a parent before its children, but not `node` itself.
  static void forEachBelow(Node& node, const std::function<void(Node&)>& visit) {
    for (Node* child : node.children()) {
      visit(*child);
      forEachBelow(*child, visit);
    }
  }

  // The tracks of the movement that a net plays, as its file has them.
  static std::vector<Track> tracksOf(const Armature& net) {
    std::vector<Track> tracks;
    const Json& movements = stage().resources().document(net.file())["movements"];
    for (const Json& movement : movements.items()) {
      if (movement["name"].text() != net.movement()) continue;
      for (const Json& entry : movement["tracks"].items()) {
        // Each property with a list of keys becomes a track of its own, so an entry that moves two
        // properties gives two tracks.
        for (const auto& [property, keys] : entry.members()) {
          if (property == "node" || !keys.isArray()) continue;
          Track& track = tracks.emplace_back();
          for (const Json& key : keys.items()) {
            // The file's single number fills both halves of the vector, so that each track can be
            // mixed in the same way. A key without a third entry gets an empty Ease, which
            // `stepNets` takes as linear.
            const float value = static_cast<float>(key[1].number());
            track.keys.push_back(
                {key[0].number(), {value, value}, key.size() > 2 ? ease::named(key[2].text()) : Ease{}});
          }
        }
      }
    }
    return tracks;
  }

  void stepFish(float seconds) {
    for (Fish& fish : fish_) {
      // Speed scales the waiting as well: at speed 2 a delay of 3 is over after 1.5 seconds.
      fish.elapsed += seconds * fish.speed;
      fish.swimming = fish.elapsed >= 0;
      if (!fish.swimming) continue;
      const Move_Point point = pointAlong(*fish.path, fish.elapsed / BIRD_FRAME_SPEED);
      fish.position = toScreen(point.position_);
      // The path's angle turns the opposite way to the one kept here: 90 becomes 270.
      fish.angle = 360 - point.angle_;
    }
  }

  void stepAnimations(float seconds) {
    for (Animation& animation : animations_) {
      animation.time += seconds;
      // Keeps the time below the duration, so the share passed on stays under 1: with a duration
      // of 0.8, a time of 0.9 becomes 0.1.
      if (animation.time >= animation.duration) animation.time = std::fmod(animation.time, animation.duration);
      animation.picture = pictureAt(static_cast<float>(animation.time / animation.duration), animation.count);
    }
  }

  // The fish by cells of the field, as the bullets' index keeps them, and for each bullet the first of those near it
  // whose hit box it touches.
  void stepBullets(float seconds) {
    constexpr float kCell = 100, kReach = 100, kRadius = 10;
    constexpr int kColumns = 14, kRows = 8;
    const auto cellOf = [](float value, int cells) {
      return std::clamp(static_cast<int>(value / kCell), 0, cells - 1);
    };
    // One slot more than there are cells. Fish of cell c are counted in slot c + 1, so that after
    // the sums slot c holds where the cell begins and slot c + 1 where it ends. Assigning to the
    // same vectors each step reuses their memory.
    starts_.assign(kColumns * kRows + 1, 0);
    for (const Fish& fish : fish_) {
      if (fish.swimming && kField.contains(fish.position)) {
        ++starts_[static_cast<std::size_t>(cellOf(fish.position.y, kRows) * kColumns +
                                           cellOf(fish.position.x, kColumns)) +
                  1];
      }
    }
    // Two fish in cell 2 and one in cell 5 give counts of 2 in slot 3 and 1 in slot 6. Summed,
    // cell 2 covers entries 0 and 1, and cell 5 covers entry 2.
    for (std::size_t cell = 1; cell < starts_.size(); ++cell) starts_[cell] += starts_[cell - 1];
    // A second copy serves as write positions and moves on with each fish, while `starts_` must
    // keep the borders for the search below.
    filled_.assign(starts_.begin(), starts_.end() - 1);
    cells_.resize(static_cast<std::size_t>(starts_.back()));
    for (std::uint32_t index = 0; index < fish_.size(); ++index) {
      const Fish& fish = fish_[index];
      // Must be the same test as in the counting loop, or the cells would receive more or fewer
      // fish than they have room for.
      if (!fish.swimming || !kField.contains(fish.position)) continue;
      cells_[filled_[static_cast<std::size_t>(cellOf(fish.position.y, kRows) * kColumns +
                                              cellOf(fish.position.x, kColumns))]++] = index;
    }
    for (Bullet& bullet : bullets_) {
      Vec2 next = bullet.position + directionOf(bullet.direction) * (bullet.speed * seconds);
      // Folds a coordinate back by as much as it went over: with a limit of 1000, 1005 becomes 995
      // and -3 becomes 3. It tells whether it did, since the direction must then turn too.
      const auto reflect = [](float& value, float limit) {
        if (value >= 0 && value <= limit) return false;
        value = value < 0 ? -value : 2 * limit - value;
        return true;
      };
      // With the angle counted from the vertical, its negative mirrors the flight sideways, and pi
      // minus it mirrors the flight up and down.
      if (reflect(next.x, kRevolutionWidth)) bullet.direction = -bullet.direction;
      if (reflect(next.y, kRevolutionHeight)) bullet.direction = kPi - bullet.direction;
      bullet.position = next;
      bullet.rotation = toScreenRotation(bullet.direction) - 90;
      bullet.placed = {next, next + Vec2(15, -15)};
      bullet.hit = -1;
      // The reach equals the size of a cell, so at most three columns and three rows are searched:
      // x = 650 looks at columns 5 to 7. Near an edge the clamp leaves fewer.
      const int left = cellOf(next.x - kReach, kColumns), right = cellOf(next.x + kReach, kColumns);
      for (int row = cellOf(next.y - kReach, kRows); row <= cellOf(next.y + kReach, kRows); ++row) {
        const auto first = static_cast<std::size_t>(row * kColumns);
        // Cells of a row lie one after another in `cells_`, so the columns from left to right form
        // a single range.
        for (auto entry = starts_[first + static_cast<std::size_t>(left)];
             entry < starts_[first + static_cast<std::size_t>(right) + 1]; ++entry) {
          const std::uint32_t index = cells_[entry];
          const Fish& fish = fish_[index];
          const Vec2 way = fish.position - next;
          if (std::abs(way.x) > kReach || std::abs(way.y) > kReach || fish.box.width <= 0) continue;
          // Cells aren't met in the order of the fish, so the lowest index has to be kept. After a
          // hit on 40, fish 55 isn't tested any more, but 12 still is. Comparing indices first
          // saves the costlier collision test.
          if ((bullet.hit < 0 || static_cast<int>(index) < bullet.hit) &&
              compute_collision(fish.position, fish.box, toNetRotation(fish.angle), next, kRadius)) {
            bullet.hit = static_cast<int>(index);
          }
        }
      }
    }
  }

  void stepNets(float seconds) {
    for (Net& net : nets_) {
      net.time += seconds;
      for (Track& track : net.tracks) {
        // Finds the first key later than now. With keys at 0, 0.2 and 0.5 and a time of 0.3,
        // `from` is the key at 0.2, `to` the one at 0.5, and the share is a third. Before the
        // first key or after the last both are the same key, and its value is held.
        const auto next = std::ranges::upper_bound(track.keys, net.time + kTimeTolerance, {}, &Key::time);
        const Key& from = next == track.keys.begin() ? *next : next[-1];
        const Key& to = next == track.keys.end() ? from : *next;
        const auto share =
            to.time > from.time ? static_cast<float>((net.time - from.time) / (to.time - from.time)) : 0.f;
        // The easing is that of the key being approached. The tolerance can choose a key slightly
        // ahead of the time, which makes the share a little negative, so it is raised to 0 for the
        // curve.
        track.value = mix(from.value, to.value, to.ease ? to.ease(std::max(share, 0.f)) : share);
      }
    }
  }

  // A coin rises by 190 until 0.4, falls back by 120 with a bounce until 1.5, rests at 70 above
  // its start, then jumps to its target within 0.9. With a rest of 0.1 the jump lasts from 1.6 to
  // 2.5. While it rests no branch applies and the position stays as it was.
  void stepCoins(float seconds) {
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
        // The term 4 * share * (1 - share) is 0 at both ends and 1 halfway, so the arc is 120 high
        // and ends exactly on the target.
        coin.position = mix(from, coin.target, share) + Vec2(0, 120 * 4 * share * (1 - share));
      }
      // Eight pictures of a tenth of a second each: at 0.95 the coin shows picture 9 % 8 = 1.
      coin.frame = static_cast<int>(time / 0.1f) % 8;
    }
  }

  // Must not grow after the constructor, since the fish point to its elements.
  std::vector<FishPath> paths_;
  std::vector<Fish> fish_;
  std::vector<Animation> animations_;
  std::vector<Bullet> bullets_;
  std::vector<Net> nets_;
  std::vector<Coin> coins_;
  std::vector<std::uint32_t> starts_, filled_, cells_;
};

double secondsOfUpdate() {
  const auto start = std::chrono::steady_clock::now();
  stage().update(kStep);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The times are medians over the timed frames, while `allocations` is the sum over them.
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
  // Made after the warm frames, so that it copies the table with which the timing begins.
  PlainMotion limit(table.angler());
  Update measured;
  std::vector<double> times, ratios;
  // The push_back into `times` lies between the two readings of the allocation count, so without
  // this room its growth would be counted as the table's.
  times.reserve(kTimedFrames);
  ratios.reserve(kTimedFrames);
  for (int frame = 0; frame < kTimedFrames; ++frame) {
    table.reload();
    const std::uint64_t before = allocationsSoFar();
    times.push_back(secondsOfUpdate());
    measured.allocations += allocationsSoFar() - before;
    // Timed right after the table's own update, so that a change in the machine's speed affects
    // both parts of the ratio alike.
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
    // The block destroys this table and the meter before the update measurements build their own.
    CrowdedTable table(200);
    FrameMeter meter;
    std::vector<double> ratios;
    for (int frame = 0; frame < 25; ++frame) {
      table.reload();
      // One frame per call, because `reload` has to run between frames. The meter lives on, so its
      // textures are kept and its draw calls are the most of all 25 frames.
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
    // From 200 to 800 fish, a cost proportional to the crowd would give 4. Both sizes are measured
    // in the same run, and the spread over the runs shows how steady the ratio is.
    growth.push_back(large.seconds / small.seconds);
    limits.push_back(large.overLimit);
    few.push_back(small.seconds * 1000);
    many.push_back(large.seconds * 1000);
    // The worst run counts, and only for the larger crowd.
    allocations = std::max(allocations, large.allocations);
  }
  // Measured a single time, so it is reported as one figure without a spread.
  most.push_back(measureUpdate(1600).seconds * 1000);
  reportSpread("growth_ratio_fishing", growth);
  reportSpread("limit_ratio_fishing", limits);
  reportSpread("update_ms_fishing_200", few);
  reportSpread("update_ms_fishing_800", many);
  report("update_ms_fishing_1600", most.front());
  report("allocations_fishing", static_cast<double>(allocations));
}

}  // namespace parlour::test
