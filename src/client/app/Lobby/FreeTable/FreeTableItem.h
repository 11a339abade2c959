#pragma once

#include "client/routes/ServerLists.h"
#include "engine/Node.h"

namespace parlour {

// The tile of one level of free tables, drawn round its origin. It pops in after those before it, and takes its looks
// from its position in the strip (from 1), not from its room's level.
class FreeTableItem : public Node {
 public:
  FreeTableItem(GameKindID kind, int position, const RoomEntry& room);

 private:
  void dressForMahjong(int look);
  void dressForLand(int look);
  void setPicture(std::string_view node, std::string_view name);
};

}  // namespace parlour
