#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "client/routes/ReplayData.h"
#include "client/routes/TableUser.h"

namespace parlour::mj {

class MahjongScene;

// Plays a recorded hand by handing its messages to the scene, one to a step. It waits for the two things that take
// longer than a step: the swap of a Sichuan hand and the opening wild tiles of a Jiangxi one.
class ReplayStepper {
 public:
  ReplayStepper(MahjongScene& scene, std::shared_ptr<const ReplayData> replayDate);

  // Takes a step now, unless one is on its way or something holds the replay.
  void step();

  const ReplayData& data() const { return *replayDate_; }
  // Chairs are the places in the recording's list. A viewer who did not play sits in the first.
  int viewerChair() const;
  std::vector<TableUser> getReplayUserItems() const;

 private:
  bool mayStep();
  const NamedMessage* next() const;

  MahjongScene& scene_;
  std::shared_ptr<const ReplayData> replayDate_;
  std::size_t replayIdx_ = 0;
  bool pending_ = false;
};

}  // namespace parlour::mj
