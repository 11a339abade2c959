#pragma once

#include "engine/Random.h"
#include "support/Rig.h"

namespace parlour::test {

// A finger without a plan.
class Monkey {
 public:
  explicit Monkey(Random& random) : random_(random) {}

  // One tap or drag, mostly on a control that nothing covers. Now and then the finger stays down until the next.
  void poke();
  // One tap, mostly on a control whose name promises a way out of where the player is.
  void lookForTheWayOut();

 private:
  Vec2 anywhere();
  void tap(Vec2 point);

  Random& random_;
};

}  // namespace parlour::test
