/*
 * Launches fish in groups and keeps a record of those that can still be caught. A launch builds
 * one message, passes its entries through enrol, which gives out the id and notes type and time,
 * and then through sendToAll, which stores the finished entries and sends the message. find,
 * target and sendAgain work from that record. Its clock, seconds_, moves only in tick, so fish do
 * not age while tick is not called.
 */
#include "standin/games/fishing/Shoals.h"

#include "client/app/Game/fish2d/rules/Fish2dTools.h"
#include "client/app/Game/fish2d/rules/FishPath.h"
#include "proto/buyu.pb.h"

namespace parlour::standin {
namespace {

using namespace fish;

// The value indexes kPathKinds and also goes out as the path type, so the order has to match that
// table.
enum PathType { kSmall, kBig, kHuge, kSpecial };

constexpr int kOdds[MAX_BIRD_TYPE] = {2,  2,  3,  4,  5,  6,  7,  8,  9,  10, 12, 14, 16, 18, 20,
                                      22, 25, 30, 20, 35, 40, 60, 45, 55, 30, 35, 50, 70, 80, 100};
constexpr int kSecondsRemembered = 60;
constexpr float kBeyondEdge = 130;

}  // namespace

int Shoals::Fish::odds() const {
  // A special fish is priced by the type that its item names, times its ring size but at least 2.
  // Item 4 stands at 5 in kOdds, so a ring size of 3 pays 15.
  return isSpecialBird(type) ? kOdds[item] * std::max(ringSizeOf(type), 2) : kOdds[type];
}

template <class Entry>
void Shoals::enrol(Entry& entry, int type, int item, float delay, float speed) {
  // The time noted is when the fish sets off, not when the message goes out: sent in second 10
  // with a delay of 1.2, it counts from 11.2.
  fish_[++lastId_] = {type, item, static_cast<double>(seconds_) + delay};
  entry.set_id_(lastId_);
  entry.set_type_(type);
  entry.set_item_(item);
  entry.set_path_delay_(delay);
  entry.set_speed_(speed);
}

template <class Spawn, class Entries>
void Shoals::sendToAll(const Spawn& spawn, const Entries& entries) {
  // The entry is copied only now because callers fill in its position after enrol. An id that was
  // not enrolled makes at() throw.
  for (const auto& entry : entries) fish_.at(entry.id_()).entry = entry;
  table_.sendToAll(spawn);
}

void Shoals::sendAgain(int chair, int after) const {
  pb::CMDSSendBird_200_107 onPaths;
  pb::CMDSSendBirdLinear_200_132 straight;
  pb::CMDSSendBirdRound_200_133 round;
  pb::CMDSSendBirdPauseLinear_200_137 resting;
  for (const auto& [id, fish] : fish_) {
    // Ids start at 1, so the default of 0 sends every remembered fish.
    if (id <= after) continue;
    std::visit(
        [&](const auto& entry) {
          using Entry = std::decay_t<decltype(entry)>;
          // Each entry goes into the one list that takes its type; the other branches are not
          // compiled for it.
          if constexpr (std::is_same_v<Entry, pb::PathBird>) *onPaths.add_send_bird() = entry;
          if constexpr (std::is_same_v<Entry, pb::LinearBird>) *straight.add_sendbirdlinear() = entry;
          if constexpr (std::is_same_v<Entry, pb::RoundBird>) *round.add_sendbirdround() = entry;
          if constexpr (std::is_same_v<Entry, pb::PauseBird>) *resting.add_sendbirdpauselinear() = entry;
        },
        fish.entry);
  }
  if (!onPaths.send_bird().empty()) table_.send(chair, onPaths);
  if (!straight.sendbirdlinear().empty()) table_.send(chair, straight);
  if (!round.sendbirdround().empty()) table_.send(chair, round);
  if (!resting.sendbirdpauselinear().empty()) table_.send(chair, resting);
}

void Shoals::scatter() {
  pb::CMDSSendBirdLinear_200_132 spawn;
  Random& random = table_.random();
  for (int type = 0; type < 16; ++type) {
    pb::LinearBird& entry = *spawn.add_sendbirdlinear();
    enrol(entry, type, 0, 0, random.real(55, 95));
    entry.set_start_x(random.real(150, kRevolutionWidth - 150));
    entry.set_start_y(random.real(150, kRevolutionHeight - 150));
    // Each fish heads for the side farther from it, so it crosses at least half the width before
    // it is gone.
    entry.set_end_x(entry.start_x() > kRevolutionWidth / 2 ? -kBeyondEdge : kRevolutionWidth + kBeyondEdge);
    entry.set_end_y(random.real(0, kRevolutionHeight));
  }
  sendToAll(spawn, spawn.sendbirdlinear());
}

void Shoals::tick() {
  ++seconds_;
  // Fish that nobody catches would otherwise stay until the scene changes. With no delay, one is
  // kept at age 60 and dropped at 61.
  std::erase_if(fish_, [this](const auto& entry) { return seconds_ - entry.second.sentAt > kSecondsRemembered; });
  Random& random = table_.random();
  if (seconds_ % 2 == 1) {
    const int type = random.between(0, 7);
    // The four cheapest types come in groups of three to five, the rest of the small ones in
    // pairs.
    sendAlongPath(type, 0, kSmall, type < 4 ? random.between(3, 5) : 2);
  }
  if (seconds_ % 3 == 0) sendAlongPath(random.between(8, 16), 0, kBig, 1);
  if (seconds_ % 9 == 2) sendGiant();
  if (seconds_ % 11 == 5) sendStraight(random.between(0, 4), 5);
  if (seconds_ % 13 == 4) {
    const int type = random.chance(0.5f) ? random.between(BIRD_TYPE_CHAIN, BIRD_TYPE_INGOT)
                                         : random.between(BIRD_TYPE_ONE, BIRD_TYPE_FIVE);
    sendAlongPath(type, random.between(2, 9), kSpecial, 1);
  }
  if (seconds_ % 23 == 8) sendResting(random.between(10, 14));
}

void Shoals::sendGiant() { sendAlongPath(table_.random().between(17, BOSS_FISH), 0, kHuge, 1); }

void Shoals::sendAlongPath(int type, int item, int pathKind, int count) {
  pb::CMDSSendBird_200_107 spawn;
  Random& random = table_.random();
  // One path is drawn for the whole group, so its fish follow each other 0.6 apart; the small
  // offsets keep them from lining up exactly.
  const int path = random.between(0, kPathKinds[pathKind].count - 1);
  for (int place = 0; place < count; ++place) {
    pb::PathBird& entry = *spawn.add_send_bird();
    enrol(entry, type, item, static_cast<float>(place) * 0.6f, 1);
    entry.set_path_id_(path);
    entry.set_path_type_(pathKind);
    entry.set_path_offset_x(random.real(-20, 20));
    entry.set_path_offset_y(random.real(-30, 30));
  }
  sendToAll(spawn, spawn.send_bird());
}

// In the shape of an arrowhead.
void Shoals::sendStraight(int type, int count) {
  pb::CMDSSendBirdLinear_200_132 spawn;
  const float lane = table_.random().real(200, kRevolutionHeight - 200);
  // Both halves round towards zero: a count of 5 gives places -2 to 2, with delays 0.8, 0.4, 0,
  // 0.4, 0.8, so the middle fish leads. An even count gives one fish more than asked, as 4 also
  // runs from -2 to 2.
  for (int place = -count / 2; place <= count / 2; ++place) {
    pb::LinearBird& entry = *spawn.add_sendbirdlinear();
    enrol(entry, type, 0, static_cast<float>(std::abs(place)) * 0.4f, 120);
    entry.set_start_x(-kBeyondEdge);
    entry.set_end_x(kRevolutionWidth + kBeyondEdge);
    entry.set_start_y(lane + static_cast<float>(place) * 44);
    entry.set_end_y(entry.start_y());
  }
  sendToAll(spawn, spawn.sendbirdlinear());
}

void Shoals::sendResting(int type) {
  pb::CMDSSendBirdPauseLinear_200_137 spawn;
  pb::PauseBird& entry = *spawn.add_sendbirdpauselinear();
  enrol(entry, type, 0, 0, 110);
  const float lane = table_.random().real(200, kRevolutionHeight - 200);
  entry.set_pause_time_(3);
  entry.set_start_x(kRevolutionWidth + kBeyondEdge);
  entry.set_pause_x(kRevolutionWidth / 2);
  entry.set_end_x(-kBeyondEdge);
  entry.set_start_y(lane);
  entry.set_pause_y(lane);
  entry.set_end_y(lane);
  sendToAll(spawn, spawn.sendbirdpauselinear());
}

void Shoals::sendRing() {
  constexpr int kOnRing = 14;
  constexpr float kTurn = toRadians(360);
  pb::CMDSSendBirdRound_200_133 spawn;
  // The loop runs one past the ring on purpose: the last entry is the single fish in the centre,
  // whose radius of 0 makes its start angle irrelevant.
  for (int place = 0; place <= kOnRing; ++place) {
    const bool centre = place == kOnRing;
    pb::RoundBird& entry = *spawn.add_sendbirdround();
    enrol(entry, centre ? 19 : 3, 0, 0, 24);
    entry.set_center_x(kRevolutionWidth / 2);
    entry.set_center_y(kRevolutionHeight / 2);
    entry.set_radius_(centre ? 0 : 230);
    entry.set_start_angle_(kTurn * static_cast<float>(place) / kOnRing);
    entry.set_rotate_angle_(2 * kTurn);
    // The duration is the same number as the angle, which makes the turn one radian per unit of
    // time.
    entry.set_rotate_duration_(2 * kTurn);
    entry.set_move_duration_(4);
  }
  sendToAll(spawn, spawn.sendbirdround());
}

// The pointer leads into the map, so it is good only until that fish is removed or forgotten. Null
// means caught, expired or never sent.
const Shoals::Fish* Shoals::find(int id) const {
  const auto entry = fish_.find(id);
  return entry == fish_.end() ? nullptr : &entry->second;
}

std::optional<int> Shoals::target() const {
  std::optional<int> best;
  for (const auto& [id, fish] : fish_) {
    const double age = seconds_ - fish.sentAt;
    // A fish whose delay still runs has a negative age and is passed over. On equal odds the
    // lowest id stays, since the map is walked in id order and only a higher value replaces it.
    if (age >= 5 && age <= 9 && fish.type < 17 && (!best || fish.odds() > find(*best)->odds())) best = id;
  }
  return best;
}

}  // namespace parlour::standin
