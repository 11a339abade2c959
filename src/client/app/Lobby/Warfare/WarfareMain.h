#pragma once

#include "client/app/Lobby/Data/WarfareData.h"
#include "engine/widgets/TableView.h"

namespace parlour {

// The season screen's table of rewards, and the button that unlocks the track shown.
class WarfareMain {
 public:
  explicit WarfareMain(Node* panel);

  // The table stays where it has been scrolled to.
  void refresh(const WarfareInfo& info);

 private:
  void showUnlock(const WarfareInfo& info, Authority track);

  Node* panel_;
  TableView* table_;
};

}  // namespace parlour
