#pragma once

#include "client/routes/GameControl.h"
#include "client/routes/ReplayData.h"

namespace parlour::land {

// Plays a recorded hand by giving the scene one of its messages at each step, under the control of the replay buttons.
class ReplayPlayer {
 public:
  // `controls` is the layout's "Node_replay".
  ReplayPlayer(GameControl& scene, Node& controls, std::shared_ptr<const ReplayData> record);

  void gameReplay();

  const ReplayData& record() const { return *replayDate_; }
  // By chair.
  std::vector<TableUser> users() const;
  // The first chair for a viewer who did not play.
  int viewerChair() const;

 private:
  void togglePause();

  GameControl& scene_;
  Node& controls_;
  std::shared_ptr<const ReplayData> replayDate_;
  std::size_t replayIdx_ = 0;
  double speed_ = 1;
  bool isPlay_ = true;
};

}  // namespace parlour::land
