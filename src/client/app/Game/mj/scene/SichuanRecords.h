#pragma once

#include "client/app/Game/mj/scene/Decode.h"
#include "proto/xuezhandaodi.pb.h"

// Reads the longer messages of the Sichuan table.
namespace parlour::mj {

std::vector<Win> winsOf(const Repeated<pb::tagChiHuRight>& rights, int chair);
Tiles tilesOf(const std::vector<Win>& wins);
HandEnd handEndOf(const pb::sGameEnd_200_106& message, bool withWonTiles);

}  // namespace parlour::mj
