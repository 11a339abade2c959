#pragma once

#include "engine/Engine.h"

namespace parlour::mj {

class MahjongScene;

// The buttons that only a free table has: the two that ask for opponents, and the two that lead to offers.
class PickUpControls {
 public:
  // At a free table that the player has just entered, it asks for opponents at once.
  explicit PickUpControls(MahjongScene& scene);

  // Every second.
  void refresh();
  void hideSeekButtons();

 private:
  void seekOpponents(bool leavingTable);
  void refreshSeekButtons();
  void refreshComebackOffer();

  MahjongScene& scene_;
  Widget* RewardBtn0_;  // the limited-time offer
  Widget* RewardBtn1_;  // the comeback offer
};

}  // namespace parlour::mj
