/*
 * Joins a gold room in one call: it stores the room's kind in the shared user item, then hands
 * AllGameManager the address, the logon and the chair request.
 */
#include "client/app/Lobby/Hall/GoldRoom.h"

#include "client/app/Lobby/Data/common.h"
#include "client/net/AllGameManager.h"
#include "proto/gameUserCmd.pb.h"

namespace parlour::hall {

bool enterGoldRoom(const RoomEntry* room) {
  if (!room) return false;
  GlobalUserItem->dwGameID = room->wKindID;  // chooses the table scene
  AllGameManager->joinGoldRoom(room->szServerAddr, room->wServerPort, GameSession::logonTo(room->wKindID),
                               share(fromUser<pb::SubGrUserChairReq_3_10>()));
  return true;
}

}  // namespace parlour::hall
