/*
 * Gathers the messages that follow a replay announcement into one record and opens the scene that
 * can play it. `start` fills the header and sets the number of messages to expect, `take` appends
 * messages until that number is reached, and `finish` picks the scene by the last one. The
 * optional `replayData_` is the whole state: while it is empty, `take` refuses everything, so
 * `start` has to come first.
 */
#include "client/net/ReplayCollector.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "client/net/AllGameManager.h"
#include "client/net/Records.h"
#include "client/routes/TableScenes.h"
#include "engine/Log.h"
#include "proto/Login.pb.h"

namespace parlour {
namespace {

// What the lobby listens for. It may arrive in the middle of a replay, and is never part of one.
constexpr std::string_view kLobbyMessages[] = {
    "DBOGPPhoneLoginIdent_1_111",
    "DBOGPPhoneLoginIdent_1_112",
    "DBRGPUpdateReasureResp_3_255",
    "SUBLgoinMessage_5_500",
    "DboGpMJUserInfo_3_650",
    "CMDMBSetUserInfoReply_3_655",
    "SUBGPPACKPROPCHESTResp_3_181",
    "SpersonalShareRes_3_651",
    "SQueryPersonalShareRes_3_652",
    "UserNameAndURLResp_3_601",
    "SUBGPACTIVITYREWARDRESULT_3_404",
    "SUBGPACTIVITYBUTTONRESULT_3_405",
    "SUBGPACTLIJSONResp_3_407",
    "DBOGPActUserStaJson_3_408",
    "SUBGPACTREDJSON_3_409",
    "CMDGPTaskLoadInfoResp_3_250",
    "SUBGPTaskListResp_3_251",
    "CMDGPTaskResult_3_252",
    "DBOGPTaskRedPoint_3_254",
    "SUBGPCDKEYSHOW_3_412",
    "CMDGRGetUserScoreRecordListResp_7_13",
    "SUBGPUSERZHANLINGRESULT_3_603",
    "SUBGPOPENAUTHORITYRESULT_3_605",
    "SUBGPWARORDERREWARDRRSULT_3_607",
    "SUBWarorderTimeInfo_3_610",
    "SUBWarOrderRankInfoResp_3_613",
    "SUBWarOrderExchangeCon_3_615",
    "SUBWarOrderExchangeResp_3_617",
    "SUBWarOrderRechargeCon_3_619",
    "FreeTreasureInfoReply_650_651",
    "FreeTreasureRankReply_650_653",
    "sMixCUserClubInfo_661_2",
    "sMixCUserEnterClub_661_4",
    "sMixCUserEnterClub_661_5",
    "sMixClubRewardRes_661_11",
    "sMixClubRewardInfo_661_21",
    "CMDMBSearchResult_200_207",
    "CMDCSCreateTable_200_160",
    "ReceiveActivityResult_11_273",
};

// The message that ends a hand tells its game.
constexpr std::pair<std::string_view, routes::TableRoute> kSceneByEnding[] = {
    {"sGameEnd_200_106", routes::MJGameScene},
    {"sNMGameEnd_200_105", routes::JXMJGameScene},
    {"CMDSGameConclude_200_105", routes::DDZGameScene},
};

// A user missing from `playerInfoList` still gets his chair, with a default `PlayerName`.
ReplayChair chairOf(const pb::tagReplayChair& chair) {
  const auto& names = AllGameManager->playerInfoList;
  const auto known = names.find(chair.dwuserid());
  const PlayerName name = known == names.end() ? PlayerName{} : known->second;
  return {chair.wchairid(), chair.dwuserid(), name.szUserName, name.szHeadURL};
}

}  // namespace

// Only the first game config is read, and without one the record keeps its default.
void ReplayCollector::start(const pb::CMDGRReplayRecordResp_7_15& announcement) {
  ReplayData& replay = replayData_.emplace();
  replay.dwDrawID = announcement.dwdrawid();
  replay.wtableID = announcement.wtableid();
  replay.dwstartTime = announcement.dwstarttime();
  replay.dwendTime = announcement.dwendtime();
  replay.wServerType = announcement.wservertype();
  replay.wRecordCount = announcement.wrecordcount();
  if (!announcement.sgameconfig().empty()) replay.sGameconfig = recordOf(announcement.sgameconfig(0));
  for (const pb::tagReplayChair& chair : announcement.schairlist()) {
    // Chairs with user id 0 are left out, so a position in `sChairList` is not a chair number; the
    // chair is stored in each entry.
    if (chair.dwuserid() != 0) replay.sChairList.push_back(chairOf(chair));
  }
  // With nothing to wait for, the record must go at once, or `take` would swallow the next game
  // message and end the replay with it.
  if (replay.wRecordCount <= 0) drop();
}

bool ReplayCollector::take(const NamedMessage& received) {
  // A refused lobby message does not count towards `wRecordCount`.
  if (!replayData_ || std::ranges::count(kLobbyMessages, received.name) > 0) return false;
  replayData_->pData.push_back(received);
  // With a count of 3, the third accepted message ends the gathering within this call.
  if (std::ssize(replayData_->pData) >= replayData_->wRecordCount) finish();
  return true;
}

void ReplayCollector::finish() {
  // Emptying `replayData_` before the scene opens leaves the collector ready for another `start`.
  const auto replay = std::make_shared<const ReplayData>(*std::exchange(replayData_, std::nullopt));
  for (const auto& [ending, scene] : kSceneByEnding) {
    // `back()` is valid because `take` has just appended a message.
    if (replay->pData.back().name != ending) continue;
    switchUI(scene, {replay});
    return;
  }
  logWarning("A replay ends with {}, which ends no hand", replay->pData.back().name);
}

}  // namespace parlour
