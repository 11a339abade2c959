#pragma once

#include "client/app/Game/wait/WaitLayer.h"

namespace parlour::land {

// Answers the notice about a private room, which the session has already taken in.
struct PersonalTableTipHandler {
  static void excute() {
    if (const auto waiting = getUI(kWaitLayer)) waiting->updateRoomNumber();
  }
};

}  // namespace parlour::land
