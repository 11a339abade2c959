/*
 * Sends the player's requests to the login server or the HTTP API and takes the replies through
 * the subscriptions made in the constructor. Replies update the global user record or the members
 * here, and an event then tells the views. Notices take a longer way: a filter drops greetings
 * repeated after a relogin, a queue holds the rest, and a view draws them one at a time with
 * fetchNextMarquee().
 */
#include "client/app/Lobby/Data/PlayerData.h"

#include <type_traits>

#include "client/app/DataCenter.h"
#include "client/app/Lobby/Data/common.h"
#include "client/app/Lobby/LobbyService.h"
#include "client/model/GlobalUserItem.h"
#include "client/net/Dispatcher.h"
#include "client/net/LoginNetManager.h"
#include "engine/Stage.h"
#include "proto/GameServerProtobuf.pb.h"
#include "proto/Login.pb.h"
#include "proto/MixDataServerProtobuf.pb.h"

namespace parlour {
namespace {

constexpr int kMarqueeNotice = 1;
constexpr int kPopupNotice = 4;
constexpr double kShareRewardDelay = 2;

// One body serves the login server's message and the game server's, which name their balance
// fields alike. Every balance is overwritten, so the message has to carry them all.
template <class Balances>
void onUpdateResource(const Balances& balances) {
  UserRecord& user = *GlobalUserItem;
  user.lUserScore = saturatedCast<std::int64_t>(balances.dhuafei());
  user.lUserIngot = balances.lzodou();
  user.dUserBeans = static_cast<double>(balances.lmatchcard());
  user.lRoomCard = balances.lroomcard();
  user.lDiamonds = balances.ldiamonds();
  user.lGold = balances.lgold();
  GDispatcher->dispatch(E_USER_RESOURCE_UPDATED);
}

RechargeGear toGear(const Json& row) {
  return {row["id"].text(),
          CurrencyType{row["recharge_type_id"].int32()},
          row["recharge_type_name"].text(),
          row["par_value"].integer(),
          row["par_value_add"].integer(),
          row["money"].number()};
}

void onOpenChest(const pb::SUBGPPACKPROPCHESTResp_3_181& reply) {
  if (!reply.issuccess()) {
    showTips(reply.szerrmessage());
    return;
  }
  openUI(routes::ObtainRewardsView,
         {pairRewards(reply.wcurrencytype(), reply.wcurrencynum()), pairRewards(reply.wproptype(), reply.wpropnum())});
  // An opened chest changes what the backpack holds, so its content is asked for again; a failed
  // opening has returned above.
  pb::SUBGPPACKPROPLOADReq_3_270 wholeBackpack;
  wholeBackpack.set_wkindid(0);
  wholeBackpack.set_wproptype(0);
  LoginNetManager->send(wholeBackpack);
}

void onGetPersonalShare(const pb::SQueryPersonalShareRes_3_652& reply) {
  // Sends false only for an explicit 0; a reply without the field counts as true.
  GDispatcher->dispatch(E_PLAYER_INFO_SHARE_CHANGED, !reply.has_ures() || reply.ures() != 0);
}

void onGetDailyFirstShare(const pb::SpersonalShareRes_3_651& reply) {
  // Without a reward neither the view nor the event follows. With one, the event goes out at once
  // and the view opens after the delay.
  if (reply.moneycount() == 0) return;
  stage().uiNode()->after(kShareRewardDelay, [] {
    openUI(routes::ObtainRewardsView, {.currencyArray = {{toInt(CurrencyType::ROOMCARD), 1}}});
  });
  GDispatcher->dispatch(E_PLAYER_INFO_SHARE_CHANGED, true);
}

}  // namespace

PlayerData::PlayerData() {
  using Balances = pb::DBRGPUpdateReasureResp_3_255;
  using TableBalances = pb::SUBGRUPDATEUSERTREASURE_10_18;
  using Notice = pb::SUBLgoinMessage_5_500;
  using TableNotice = pb::SUBServerMessage_5_500;
  GDispatcher->subscribe<Balances>(this, &onUpdateResource<Balances>);
  GDispatcher->subscribe<TableBalances>(this, &onUpdateResource<TableBalances>);
  GDispatcher->subscribe<pb::LogonSucess_100_100>(this, &PlayerData::onLogon);
  GDispatcher->subscribe<Notice>(this, &PlayerData::onGetGlobalMessage<Notice>);
  GDispatcher->subscribe<TableNotice>(this, &PlayerData::onGetGlobalMessage<TableNotice>);
  GDispatcher->subscribe<pb::DboGpMJUserInfo_3_650>(this, &PlayerData::onGetMJPlayerInfo);
  GDispatcher->subscribe<pb::CMDMBSetUserInfoReply_3_655>(this, &PlayerData::onSavePlayerInfo);
  GDispatcher->subscribe<pb::SUBGPPACKPROPCHESTResp_3_181>(this, &onOpenChest);
  GDispatcher->subscribe<pb::SQueryPersonalShareRes_3_652>(this, &onGetPersonalShare);
  GDispatcher->subscribe<pb::SpersonalShareRes_3_651>(this, &onGetDailyFirstShare);
}

// Leaves the balances in the user record alone. Both sets of logon texts are emptied, so the
// greetings of the next login count as new and are shown.
void PlayerData::reset() {
  rechargeMap.clear();
  marqueeData_.clear();
  earlierLogons_.clear();
  thisLogon_.clear();
  resetMarqueeIndex();
  playerInfo = {};
  personalInfoUpdater.reset();
}

void PlayerData::reqUpdateResource() { LoginNetManager->send(fromUser<pb::DBRGPUpdateReasureReq_3_255>()); }

void PlayerData::reqUpdateResourceFromHttp() {
  GLobbyService->reqGetMemberCurrency(this, [](const Json& reply) {
    // This answer brings only two of the balances; the others in the user record keep their
    // values.
    if (!reply.has("data")) return;
    GlobalUserItem->lUserIngot = reply["data"]["lima_bean"].integer();
    GlobalUserItem->lUserScore = reply["data"]["bean_fun"].integer();
    GDispatcher->dispatch(E_USER_RESOURCE_UPDATED);
  });
}

void PlayerData::reqRechargeInfo() {
  GLobbyService->reqChargeItem(GlobalUserItem->dwGameID, this, [this](const Json& reply) {
    if (!reply.has("data")) return;
    // Cleared only once the new packages are there, so an answer without data leaves the old ones
    // in place. Within a type they keep the server's order.
    rechargeMap.clear();
    for (const RechargeGear& gear : toVector(reply["data"].items(), toGear)) {
      rechargeMap[gear.recharge_type_id].push_back(gear);
    }
    GDispatcher->dispatch(E_LOBBY_RECHARGE_CHANGED);
  });
}

void PlayerData::onLogon(const pb::LogonSucess_100_100&) {
  // The texts have to be merged before the clear. The earlier set grows over all relogins, so a
  // greeting that was missing from one logon is still recognised in the next.
  earlierLogons_.insert(thisLogon_.begin(), thisLogon_.end());
  thisLogon_.clear();
}

template <class Notice>
void PlayerData::onGetGlobalMessage(const Notice& notice) {
  if (notice.wmessagetype() == kMarqueeNotice) {
    // The login server greets every logon with the same notices. Those of a relogin after a lost link have been
    // shown already, and would scroll over a table to which nothing has happened; so the first of each text in a
    // logon is dropped when an earlier logon has brought it, and whatever comes again in the same logon is news.
    const bool maybeGreeting = std::is_same_v<Notice, pb::SUBLgoinMessage_5_500> && notice.iloopcount() <= 0;
    // The insert must come first, as it also records texts that are shown. Say the first logon
    // brings "A": it is inserted, isn't among the earlier ones and is queued. After a relogin "A"
    // is inserted again, is found among the earlier ones and is dropped. A second "A" in that
    // logon fails to insert and is queued as news.
    if (maybeGreeting && thisLogon_.insert(notice.szmessage()).second && earlierLogons_.contains(notice.szmessage())) {
      return;
    }
    queueMarquee({notice.szmessage(), notice.iloopcount()});
  }
  if (notice.wmessagetype() == kPopupNotice) showTips(notice.szmessage());
}

void PlayerData::queueMarquee(MarqueeEntry entry) {
  // A notice with a loop count goes to the front and the turn restarts at it, so it is the next
  // one shown. The others wait at the back and leave the turn as it is.
  if (entry.loopCount > 0) {
    marqueeData_.push_front(std::move(entry));
    resetMarqueeIndex();
  } else {
    marqueeData_.push_back(std::move(entry));
  }
  GDispatcher->dispatch(E_GET_GLOBAL_MESSAGE_MARQUEE);
}

// Returns a copy with the count from before this showing. With A at 3 and B at 0 the calls give A,
// B, A, A: A drops to 2 and the index moves to 1, B is erased there, the index wraps to 0, and A
// is erased when its last showing is handed out.
std::optional<MarqueeEntry> PlayerData::fetchNextMarquee() {
  if (marqueeData_.empty()) return std::nullopt;
  // Entries are erased without moving the index, so it may stand past the end and has to wrap
  // before it is used.
  if (marqueeIndex_ >= marqueeData_.size()) resetMarqueeIndex();
  const auto queued = marqueeData_.begin() + static_cast<std::ptrdiff_t>(marqueeIndex_);
  MarqueeEntry entry = *queued;
  if (entry.loopCount > 1) {
    --queued->loopCount;
    ++marqueeIndex_;
  } else {
    // The index stays, because the entry behind slides into this place and is next.
    marqueeData_.erase(queued);
  }
  return entry;
}

void PlayerData::reqPlayerInfo(std::optional<std::uint32_t> userId) {
  pb::CMDMBGetMJUserInfo_600_600 request;
  request.set_dwuserid(userId.value_or(GlobalUserItem->dwUserID));
  LoginNetManager->send(request);
}

void PlayerData::onGetMJPlayerInfo(const pb::DboGpMJUserInfo_3_650& reply) {
  // Replies about other users arrive here too and would overwrite the own profile.
  if (reply.userinfo().dwuserid() != GlobalUserItem->dwUserID) return;
  playerInfo = PlayerProfile::from(reply);
  announceProfile();
}

void PlayerData::reqSavePlayerInfo(const ProfileChange& change) {
  pb::CMDMBSetUserInfoRequest_600_605 request;
  request.set_szname(change.szName);
  // The message always carries a gender, so one left out is filled with the current one from the
  // profile.
  request.set_cbgender(change.cbGender.value_or(playerInfo.UserInfo.iSex));
  request.set_szheadurl(change.szHeadUrl);
  LoginNetManager->send(request);
}

void PlayerData::onSavePlayerInfo(const pb::CMDMBSetUserInfoReply_3_655& reply) {
  if (!reply.bsuccess()) {
    // The profile's editor changes the user's gender ahead of the reply.
    if (playerInfo.UserInfo.dwUserID != 0) GlobalUserItem->cbGender = playerInfo.UserInfo.iSex;
    return showFlyTips(reply.szerrmsg());
  }
  // Takes the values from the reply, not from the request. The statistics and the level aren't
  // part of it and stay.
  playerInfo.UserInfo.iSex = reply.cbgender();
  playerInfo.UserInfo.szNickName = reply.szname();
  playerInfo.UserInfo.szHeadURL = reply.szheadurl();
  playerInfo.iChangeNameCost = reply.ichangenamecost();
  announceProfile();
}

void PlayerData::announceProfile() const {
  // The user record is updated before the event, so a listener finds the new name and head in both
  // places.
  GlobalUserItem->szNickName = playerInfo.UserInfo.szNickName;
  GlobalUserItem->szThirdPartyUrl = playerInfo.UserInfo.szHeadURL;
  GDispatcher->dispatch(E_MJ_PLAYER_INFO_CHANGED, playerInfo);
}

void PlayerData::reqOpenChest(int propId, int count) {
  if (propId == 0) return;
  pb::SUBGPPACKPROPCHESTReq_3_181 request;
  request.set_wchestpropid(propId);
  request.set_wusercount(count);
  LoginNetManager->send(request);
}

void PlayerData::reqTaskShare() {
  LoginNetManager->send(fromUser<pb::DBRGPTaskShare_3_256>());
  // Asked for after the report, so that the task list can show the progress it brings.
  GDataCenter->getTaskData().reqTaskInfo();
}

void PlayerData::reqPersonalShare() {
  pb::CQueryPersonalDayShare_3_503 request;
  request.set_userid(GlobalUserItem->dwUserID);
  LoginNetManager->send(request);
}

void PlayerData::reqDailyFirstShare() {
  pb::CpersonalDayShare_3_502 request;
  request.set_userid(GlobalUserItem->dwUserID);
  LoginNetManager->send(request);
}

}  // namespace parlour
