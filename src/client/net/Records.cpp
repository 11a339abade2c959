/*
 * Copies the server's protobuf messages into the plain records that the client keeps. The recordOf
 * overloads are the way in, chosen by the message's type; those for lists run a converter for one
 * element over the list through convertFirst or convertAll. Nothing is kept between calls, and the
 * values are copied without range checks. The overloads differ in what they do with order and
 * duplicates: rooms are sorted, prop parameters are keyed by id, and matches and pack entries stay
 * as sent.
 */
#include "client/net/Records.h"

#include <algorithm>

#include "engine/Checked.h"
#include "proto/Login.pb.h"
#include "proto/PersonalTable.pb.h"

namespace parlour {
namespace {

// The first `count` elements, or as many as there are.
template <class List, class Convert>
auto convertFirst(const List& list, int count, Convert convert) {
  // The call inside decltype is never evaluated; it only names the record type, so an empty list
  // is fine here.
  std::vector<decltype(convert(list[0]))> records;
  // The count comes from the message and may disagree with the list. If it says 5 and 3 elements
  // arrived, 3 are converted; running on to 5 would read past the end.
  std::transform(list.begin(), list.begin() + countWithin(list, count), std::back_inserter(records), convert);
  return records;
}

template <class List, class Convert>
auto convertAll(const List& list, Convert convert) {
  return convertFirst(list, list.size(), convert);
}

// Designated initializers must follow the order in which the struct declares its fields, here and
// in the converters below. A field left out takes its default without an error, so a new one has
// to be added by hand.
RoomEntry roomOf(const pb::tagGameServer& room) {
  return {
      .wKindID = static_cast<GameKindID>(room.wkindid()),
      .wNodeID = room.wnodeid(),
      .wSortID = room.wsortid(),
      .wServerID = room.wserverid(),
      .wServerKind = room.wserverkind(),
      .wServerType = room.wservertype(),
      .wServerLevel = room.wserverlevel(),
      .wServerPort = room.wserverport(),
      .lCellScore = room.lcellscore(),
      .cbEnterMember = room.cbentermember(),
      .lEnterScore = room.lenterscore(),
      .lMaxEnterScore = room.lmaxenterscore(),
      .dwServerRule = room.dwserverrule(),
      .dwOnLineCount = room.dwonlinecount(),
      .dwAndroidCount = room.dwandroidcount(),
      .dwFullCount = room.dwfullcount(),
      .szServerAddr = room.szserveraddr(),
      .szServerName = room.szservername(),
      .dwSurportType = room.dwsurporttype(),
      .wTableCount = room.wtablecount(),
  };
}

MatchReward rewardOf(const pb::tagMatchRewardInfo& reward) {
  return {
      .wRankID = reward.wrankid(),
      .dwRewardCurrencyType = reward.dwrewardcurrencytype(),
      .lRewardCurrencyNum = reward.lrewardcurrencynum(),
      .dwRewardPropType = reward.dwrewardproptype(),
      .lRewardPropNum = reward.lrewardpropnum(),
  };
}

// The rewards are converted by the length of their own list; wRewardCount is copied beside them
// and does not limit them.
MatchEntry matchOf(const pb::tagGameMatch& match) {
  return {
      .wServerID = match.wserverid(),
      .dwMatchID = match.dwmatchid(),
      .cbMatchType = match.cbmatchtype(),
      .szMatchName = match.szmatchname(),
      .cbFeeType = match.cbfeetype(),
      .cbDeductArea = match.cbdeductarea(),
      .lSignupFee = match.lsignupfee(),
      .cbSignupMode = match.cbsignupmode(),
      .cbJoinCondition = match.cbjoincondition(),
      .cbMemberOrder = match.cbmemberorder(),
      .lExperience = match.lexperience(),
      .cbRankingMode = match.cbrankingmode(),
      .wCountInnings = match.wcountinnings(),
      .lOnlineUserCount = match.lonlineusercount(),
      .cbFilterGradesMode = match.cbfiltergradesmode(),
      .wRewardCount = match.wrewardcount(),
      .lMatchPlayRule = match.lmatchplayrule(),
      .wSortID = match.wsortid(),
      .lMatchLimitRule = match.lmatchlimitrule(),
      .lInitalBase = match.linitalbase(),
      .wMatchLimitID = match.wmatchlimitid(),
      .wMatchLimitTime = match.wmatchlimittime(),
      .MatchRewardInfo = convertAll(match.matchrewardinfo(), rewardOf),
  };
}

// An absent description stays apart from an empty one: has_szpropdesc tells whether the field was
// sent, and nullopt records that it was not.
PropParameter parameterOf(const pb::PackPropParameter& item) {
  return {
      .wPropID = item.wpropid(),
      .szName = item.szname(),
      .szPropDesc = item.has_szpropdesc() ? std::optional(item.szpropdesc()) : std::nullopt,
      .wGameKind = item.wgamekind(),
      .wPropType = item.wproptype(),
      .wActivate = item.wactivate(),
      .wOverlapCount = item.woverlapcount(),
      .dwContinuedTime = item.dwcontinuedtime(),
      .wTimeMix = item.wtimemix(),
      .wMall = item.wmall(),
      .wLogo = item.wlogo(),
      .wCurrencyType = item.wcurrencytype(),
      .wCurrencyNum = item.wcurrencynum(),
      .wPackSortID = item.wpacksortid(),
      .wMallSortID = item.wmallsortid(),
      .wInitActivate = item.winitactivate(),
      .wPropTimeType = item.wproptimetype(),
  };
}

PackEntry entryOf(const pb::PackProp& item) {
  return {
      .wPropID = item.wpropid(),
      .wPropCount = item.wpropcount(),
      .wActivate = item.wactivate(),
      .dwRemainTime = item.dwremaintime(),
      .wMaxOverlap = item.wmaxoverlap(),
  };
}

}  // namespace

// The sort is stable, so rooms that share a wSortID keep the order in which the server sent them.
// Rooms A, B and C with ids 2, 1 and 1 come out as B, C, A.
std::vector<RoomEntry> recordOf(const pb::SendRoomList_101_101& list) {
  auto rooms = convertAll(list.roomlist(), roomOf);
  std::ranges::stable_sort(rooms, {}, &RoomEntry::wSortID);
  return rooms;
}

std::vector<MatchEntry> recordOf(const pb::SendRoomList_101_102& list) { return convertAll(list.roomlist(), matchOf); }

std::map<int, PropParameter> recordOf(const pb::SUBGPBACKPROPLISTResp_3_180& list) {
  std::map<int, PropParameter> byId;
  for (const PropParameter& record : convertFirst(list.tagpackpropparameter(), list.wcount(), parameterOf)) {
    // When an id occurs twice, the later record replaces the earlier one. The map iterates by
    // ascending wPropID, so the order of the message is lost.
    byId[record.wPropID] = record;
  }
  return byId;
}

// Unlike the parameters above, these entries stay in a vector, so two with the same wPropID both
// survive. Here too wcount is bounded by the length of the list.
std::vector<PackEntry> recordOf(const pb::SUBGPPACKPROPLOADResp_3_270& list) {
  return convertFirst(list.tagpackprop(), list.wcount(), entryOf);
}

GameConfig recordOf(const pb::tagGameConfig& config) {
  return {
      .wSubGameID = config.wsubgameid(),
      .wPlayRule = config.wplayrule(),
      .wMaxFanRule = config.wmaxfanrule(),
      .wPlayCountRule = config.wplaycountrule(),
      .wHadPlayCount = config.whadplaycount(),
  };
}

PersonalTableInfo recordOf(const pb::CMDGRPersonalTableTip_210_9& tip) {
  return {
      .dwTableOwnerUserID = tip.dwtableowneruserid(),
      .dwDrawCountLimit = tip.dwdrawcountlimit(),
      .dwDrawTimeLimit = tip.dwdrawtimelimit(),
      .dwPlayCount = tip.dwplaycount(),
      .dwPlayTime = tip.dwplaytime(),
      .lCellScore = tip.lcellscore(),
      .lIniScore = tip.liniscore(),
      .szServerID = tip.szserverid(),
      .cbIsJoinGame = tip.cbisjoingame(),
      .cbIsGoldOrGameScore = tip.cbisgoldorgamescore(),
  };
}

// The names match the message's but for one: szheadurl becomes szThirdPartyUrl.
TableUserItem recordOf(const pb::tagUserInfoHead_3_100& head) {
  return {
      .dwUserID = head.dwuserid(),
      .dwGameID = head.dwgameid(),
      .wFaceID = head.wfaceid(),
      .dwCustomID = head.dwcustomid(),
      .cbMemberOrder = head.cbmemberorder(),
      .cbGender = head.cbgender(),
      .szNickName = head.sznickname(),
      .szThirdPartyUrl = head.szheadurl(),
      .wTableID = head.wtableid(),
      .wChairID = head.wchairid(),
      .cbUserStatus = head.cbuserstatus(),
      .lScore = head.lscore(),
      .lGrade = head.lgrade(),
      .lIngot = head.lingot(),
      .dBeans = head.dbeans(),
      .dwWinCount = head.dwwincount(),
      .dwLostCount = head.dwlostcount(),
      .dwDrawCount = head.dwdrawcount(),
      .dwFleeCount = head.dwfleecount(),
      .dwExperience = head.dwexperience(),
      .lIntegralCount = head.lintegralcount(),
      .dwAgentID = head.dwagentid(),
  };
}

}  // namespace parlour
