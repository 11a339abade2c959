#pragma once

#include <memory>
#include <vector>

#include "client/routes/NetMessage.h"
#include "client/routes/TableUser.h"
#include "engine/Owner.h"

namespace parlour {

class GameControl;

// A finished hand, as the settlement popups of all games take it and the match screens pass it on.
struct HandResult {
  Handle<GameControl> scene;
  std::shared_ptr<const NetMessage> record;  // the game's own end-of-hand message
  std::vector<TableUser> users;              // by chair; when empty, a popup asks the game session
  bool isReplay = false;
};

}  // namespace parlour
