#pragma once

#include "client/app/Lobby/Data/WarfareData.h"
#include "engine/Node.h"

namespace parlour {

// The head of the season screen: the player, the season's dates, the level reached and the way to the next.
class WarfareInfoPanel {
 public:
  explicit WarfareInfoPanel(Node* panel);

  void refresh(const WarfareInfo& info) const;

 private:
  void showPlayer() const;
  void refreshTimeInfo() const;
  void offerTestCommand() const;

  Node* panel_;
};

}  // namespace parlour
