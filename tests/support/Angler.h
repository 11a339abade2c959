#pragma once

#include "client/app/Game/fish2d/CannonLayer.h"
#include "proto/buyu.pb.h"
#include "support/Rig.h"

namespace parlour::test {

// Takes a rig's player to a fishing table, and puts fish there.
class Angler {
 public:
  explicit Angler(Rig& rig) : rig_(rig) {}

  // No fish and no robot but those that the test sends.
  void calmTheSea();
  void sitDown(int chair = 2);

  // A fish that rests at a point of the screen, as the player sees it from a lower chair.
  void putFish(int id, int type, Vec2 point, int item = 0);
  void reportCatch(int chair, int fishId, std::int64_t beans, bool dies = true);

  fish::Cannon& cannon(int chair);
  // The main nodes of the fish that are on the field.
  std::vector<fish::FishNode*> fishes();
  // Null when it is not there.
  fish::FishNode* fishWithId(int id);
  std::vector<Node*> bullets();
  Node& layer(std::string_view name);

 private:
  Rig& rig_;
};

}  // namespace parlour::test
