/*
 * Declares the conversions from Jiangxi messages to table records, with the rules reader as a
 * template in the header.
 */
#pragma once

#include "client/app/Game/mj/scene/Decode.h"
#include "client/routes/ReplayData.h"
#include "proto/SparrowJXNC.pb.h"

// Reads the longer messages of the Jiangxi table.
namespace parlour::mj {

Offer withChows(Offer offer, const Repeated<pb::tagEatCard>& chows);
JingScore jingScoreOf(const pb::sNMJingScoreInfo_200_112& message);
HandEnd handEndOf(const pb::sNMGameEnd_200_105& message);

// Takes any message with these three accessors; `configure` replaces the whole config with such a
// result.
template <class Snapshot>
GameConfig jiangxiConfigOf(const Snapshot& snapshot) {
  return {.wPlayRule = static_cast<int>(snapshot.dwrule()),
          .wPlayCountRule = snapshot.wplaycountrule(),
          .wHadPlayCount = snapshot.whadplaycount()};
}

}  // namespace parlour::mj
