#pragma once

#include "proto/GameServerProtobuf.pb.h"
#include "proto/immediateMatch.pb.h"
#include "standin/areas/Relief.h"

// What free tables and matches both say, as they run on the same kind of server.
namespace parlour::standin {

enum class MatchStatus { NotSignedUp = 0, SignedUp = 2, Playing = 4 };

inline Outgoing matchStatus(MatchStatus status) {
  pb::cbUserMatchStatus_10_11 message;
  message.set_status(static_cast<int>(status));
  return message;
}

inline Outgoing withdrawal(const std::string& text) {
  pb::CMDGRMatchCancelResult_10_20 message;
  message.set_bresultcode(true);
  message.set_szdescribestring(text);
  return message;
}

// Sends the player for a relief if one is due and would be enough, and else to the recharge screen.
inline Outgoing shortOfGold(const Account& account, std::int64_t needed) {
  pb::CMDBaseOrRecharge_3_105 message;
  message.set_wcode(Relief::isDue(account) && account.gold + Relief::kAmount >= needed ? 1 : 2);
  return message;
}

}  // namespace parlour::standin
