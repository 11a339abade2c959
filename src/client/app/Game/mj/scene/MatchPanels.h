#pragma once

#include <string>

#include "client/app/Game/mj/scene/HeldSeats.h"
#include "client/routes/HandResult.h"
#include "engine/Engine.h"

namespace parlour::pb {
class CMDGRMatchResult_10_9;
}

namespace parlour::mj {

class MahjongScene;

// How a match ends at the table: a timed one on the table's own panel, with rank and prizes, and an elimination match
// on the ladder between its rounds.
class MatchPanels {
 public:
  MatchPanels(MahjongScene& scene, Node* matchEnd);

  bool route(const std::string& name, const NetMessage& message, const BeforeRow& before);
  bool isElimination() const;
  // The ladder, which offers the result of this hand.
  void showLadder(const HandResult& hand);
  void hide();

 private:
  void onResult(const pb::CMDGRMatchResult_10_9& result);
  void updateMatchEndReward(const pb::CMDGRMatchResult_10_9& result);
  void endElimination();
  void showDetails();

  MahjongScene& scene_;
  Node* matchEnd_;
  Node* matchEnd_Panel_;
};

}  // namespace parlour::mj
