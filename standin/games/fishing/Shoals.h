#pragma once

#include <map>
#include <optional>

#include "standin/games/Table.h"

namespace parlour::standin {

// Sends fish across a table, and remembers which are there to be caught.
class Shoals {
 public:
  struct Fish {
    int type = 0;
    int item = 0;
    double sentAt = 0;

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

  const Fish* find(int id) const;
  void remove(int id) { fish_.erase(id); }
  // The most valuable fish that is probably in sight.
  std::optional<int> target() const;

 private:
  template <class Entry>
  void enrol(Entry& entry, int type, int item, float delay, float speed);
  void sendAlongPath(int type, int item, int pathKind, int count);
  void sendStraight(int type, int count);
  void sendResting(int type);

  Table& table_;
  std::map<int, Fish> fish_;
  int lastId_ = 0;
  int seconds_ = 0;
};

}  // namespace parlour::standin
