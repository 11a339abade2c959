#pragma once

#include <map>
#include <optional>
#include <variant>

#include "proto/buyu.pb.h"
#include "standin/games/Table.h"

namespace parlour::standin {

// Sends fish across a table, and remembers which are there to be caught.
class Shoals {
 public:
  struct Fish {
    int type = 0;
    int item = 0;
    double sentAt = 0;
    // As it was sent, to send it once more.
    std::variant<pb::PathBird, pb::LinearBird, pb::RoundBird, pb::PauseBird> entry;

    // What it pays, in multiples of the bullet.
    int odds() const;
  };

  explicit Shoals(Table& table) : table_(table) {}

  // Fish that are already in sight, so that a newcomer does not face empty water.
  void scatter();
  // One second's worth of fish.
  void tick();
  void sendGiant();
  // All fish flee the wave; a ring of them greets the new scene.
  void forgetAll() { fish_.clear(); }
  void sendRing();

  // The id of the last fish sent. Ids only grow, so a later fish has a greater one.
  int lastSent() const { return lastId_; }
  // Sends one chair, once more, the fish in the sea that were sent after the one with this id: a player who was away
  // has missed them, and one whose table is new has none.
  void sendAgain(int chair, int after = 0) const;

  const Fish* find(int id) const;
  void remove(int id) { fish_.erase(id); }
  // The most valuable fish that is probably in sight.
  std::optional<int> target() const;

 private:
  template <class Entry>
  void enrol(Entry& entry, int type, int item, float delay, float speed);
  template <class Spawn, class Entries>
  void sendToAll(const Spawn& spawn, const Entries& entries);
  void sendAlongPath(int type, int item, int pathKind, int count);
  void sendStraight(int type, int count);
  void sendResting(int type);

  Table& table_;
  std::map<int, Fish> fish_;
  int lastId_ = 0;
  int seconds_ = 0;
};

}  // namespace parlour::standin
