#pragma once

#include "client/routes/ServerLists.h"

namespace parlour::hall {

// Logs on to a gold room and asks for any chair. False, with nothing sent, when there is no room.
bool enterGoldRoom(const RoomEntry* room);

}  // namespace parlour::hall
