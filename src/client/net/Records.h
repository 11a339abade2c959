#pragma once

// Copies of received messages in the plain form that the client keeps.

#include <map>
#include <vector>

#include "client/app/Common/prop.h"
#include "client/routes/GameControl.h"
#include "client/routes/ReplayData.h"
#include "client/routes/ServerLists.h"
#include "client/routes/TableUser.h"

namespace parlour {

namespace pb {
class CMDGRPersonalTableTip_210_9;
class SendRoomList_101_101;
class SendRoomList_101_102;
class SUBGPBACKPROPLISTResp_3_180;
class SUBGPPACKPROPLOADResp_3_270;
class tagGameConfig;
class tagUserInfoHead_3_100;
}  // namespace pb

// In the order of `wSortID`.
std::vector<RoomEntry> recordOf(const pb::SendRoomList_101_101& list);
std::vector<MatchEntry> recordOf(const pb::SendRoomList_101_102& list);
std::map<int, PropParameter> recordOf(const pb::SUBGPBACKPROPLISTResp_3_180& list);
std::vector<PackEntry> recordOf(const pb::SUBGPPACKPROPLOADResp_3_270& list);
GameConfig recordOf(const pb::tagGameConfig& config);
PersonalTableInfo recordOf(const pb::CMDGRPersonalTableTip_210_9& tip);
TableUserItem recordOf(const pb::tagUserInfoHead_3_100& head);

}  // namespace parlour
