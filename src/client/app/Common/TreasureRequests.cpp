/*
 * Sends two requests over the login connection, both for the game whose id the user record holds
 * at the moment of the call, so that id has to be current first.
 */
#include "client/app/Common/TreasureRequests.h"

#include "client/model/GlobalUserItem.h"
#include "client/net/LoginNetManager.h"
#include "proto/MixDataServerProtobuf.pb.h"

namespace parlour::treasure {

void reqFreeActive() {
  pb::FreeTreasureInfoRequest_650_650 request;
  request.set_flag(1);
  request.set_igametype(toInt(GlobalUserItem->dwGameID));
  LoginNetManager->send(request);
}

void reqRank(std::uint32_t roundId) {
  pb::FreeTreasureRankRequest_650_652 request;
  request.set_uactid(roundId);
  request.set_igametype(toInt(GlobalUserItem->dwGameID));
  LoginNetManager->send(request);
}

}  // namespace parlour::treasure
