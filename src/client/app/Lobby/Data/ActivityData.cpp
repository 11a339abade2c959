/*
 * Keeps what the servers last said about the activities and tells the rest of the client through
 * events. Requests leave through the login connection, whose answers arrive at the handlers
 * subscribed in the constructor, or through the lobby service, whose answers arrive in callbacks.
 * The handlers pick the battle activity or the lottery by the id in the message and store the new
 * state before they announce it. The activity parameters are stored without an event of their own.
 */
#include "client/app/Lobby/Data/ActivityData.h"

#include "client/app/Lobby/Data/common.h"
#include "client/app/Lobby/LobbyService.h"
#include "client/config.h"
#include "client/net/Dispatcher.h"
#include "client/net/LoginNetManager.h"
#include "client/routes/Activities.h"
#include "engine/Log.h"
#include "engine/Stage.h"
#include "proto/GameServerProtobuf.pb.h"
#include "proto/Login.pb.h"

namespace parlour {
namespace {

constexpr int kNoTier = 65535;
constexpr int kLastGiftStage = 2;
constexpr double kGiftPopupDelay = 0.5;

// The lists arrive as text inside the JSON: "1,5,10" becomes three numbers.
std::vector<std::int64_t> numbersOf(const Json& list) { return commaNumbers(list.text()); }

// "2,1,0" gives three tier states and sets the flag. The flag is a search for the character 1, so
// it presumes states of one digit.
BattleProgress toProgress(std::int64_t progress, const std::string& states) {
  const auto toStatus = [](std::int64_t state) { return static_cast<ActivityStatus>(state); };
  return {progress, toVector(commaNumbers(states), toStatus), states.find('1') != std::string::npos};
}

LotteryStatus toLotteryStatus(const Json& json) {
  LotteryStatus status{json["Acquired"].int32(), json["AllCount"].int32(), json["ArrowPosition"].int32(),
                       json["LeftCount"].int32()};
  for (const Json& task : json["TaskArray"].items()) {
    // Only entries with a positive id become tasks, so the list can be shorter than the array
    // received.
    if (task["TaskID"].int32() <= 0) continue;
    status.taskList.push_back(
        {task["TaskID"].int32(), task["TaskStatus"].int32(), task["TaskProgress"].int32(), task["TaskObject"].int32()});
  }
  return status;
}

void reqStatus(ServerActivity activity) {
  auto request = fromUser<pb::DBOGPActivityUserResultReq_3_400>();
  request.set_wactivityid(toInt(activity));
  LoginNetManager->send(request);
}

void reqReward(ServerActivity activity, const std::string& json) {
  auto request = fromUser<pb::SUBGPACTREJson_3_410>();
  request.set_wacticityid(toInt(activity));
  request.set_szjson(json);
  LoginNetManager->send(request);
}

// A callback that keeps the contents of a gift and announces them.
LobbyService::Callback keeping(Json& contents, Event<Json> event) {
  // `contents` is a reference to a member of ActivityData, so that object must still exist when
  // the reply comes. The event is copied into the callback.
  return [&contents, event](const Json& reply) {
    // A reply without data keeps the previous contents and announces nothing.
    if (!reply.has("data")) return;
    contents = reply["data"];
    GDispatcher->dispatch(event, contents);
  };
}

}  // namespace

ActivityData::ActivityData() {
  using RedPoint = pb::SUBGPACTREDJSON_3_409;
  using TableRedPoint = pb::CMDGRActRedPointJson_14_2;
  // The state is set up before the first subscription, so no message can meet a half-prepared
  // object.
  reset();
  GDispatcher->subscribe<pb::SUBGPACTIVITYREWARDRESULT_3_404>(this, &ActivityData::onGetReward);
  GDispatcher->subscribe<RedPoint>(this, &ActivityData::onGetRedPoint<RedPoint>);
  // Two different messages carry red points; the template gives both the same handling.
  GDispatcher->subscribe<TableRedPoint>(this, &ActivityData::onGetRedPoint<TableRedPoint>);
  GDispatcher->subscribe<pb::SUBGPACTIVITYBUTTONRESULT_3_405>(this, &ActivityData::onGetActivityButtonShow);
  GDispatcher->subscribe<pb::SUBGPACTLIJSONResp_3_407>(this, &ActivityData::onGetActivityJsonParam);
  GDispatcher->subscribe<pb::DBOGPActUserStaJson_3_408>(this, &ActivityData::onGetActivityJsonStatus);
}

void ActivityData::reset() {
  showRedPointBattle = showRedPointLottery = false;
  RedPointTab.clear();
  activityShowList.clear();
  battleParam_.reset();
  lotteryParam_.reset();
  battleStatus_.reset();
  lotteryStatus_.reset();
  // The sign-in button is shown without waiting for the server. Assigning the whole map also drops
  // what earlier notices said about other buttons.
  buttonShow = {{ActivityType::SignGift, true}};
  stage = -1;
}

void ActivityData::destroy() { GDispatcher->unregisterObject(this); }

void ActivityData::reqActivityShowList() {
  GLobbyService->reqActivityShow(this, [this](const Json& reply) {
    if (!reply.has("data")) return;
    // The received list replaces the old one and is sorted before the event, so listeners can show
    // it as it stands.
    activityShowList = reply["data"].items();
    sortByPriority(activityShowList);
    GDispatcher->dispatch(E_ACTIVITY_LIST_CHANGED);
  });
}

void ActivityData::reqActivityParam() { LoginNetManager->send(fromUser<pb::SUBGPACTIVITYLISTReq_3_401>()); }

void ActivityData::reqBattleStatus() { reqStatus(ServerActivity::Battle); }

void ActivityData::reqLotteryStatus() { reqStatus(ServerActivity::Lottery); }

// The message names a tier for both tabs, and kNoTier fills the one not claimed: tier 2 of the
// join tab sends JoinReward 2 and FirstReward 65535.
void ActivityData::reqBattleReward(BattleActivityType tab, int tier) {
  const bool join = tab == BattleActivityType::JoinGift;
  const Json tiers = Json::object({{"JoinReward", join ? tier : kNoTier}, {"FirstReward", join ? kNoTier : tier}});
  reqReward(ServerActivity::Battle, tiers.dump());
}

void ActivityData::reqLotteryReward() { reqReward(ServerActivity::Lottery, ""); }

void ActivityData::reqGetFirstRechargeInfo() {
  // The stage arrives with the first-recharge notice in onGetActivityButtonShow().
  if (stage < 0) return;
  GLobbyService->reqFirstRechargeInfo(stage, this, keeping(firstRechargeInfo, E_ACTIVITY_FIRST_RECHARGE_INFO_CHANGED));
}

void ActivityData::reqGetNewbieGiftInfo() {
  GLobbyService->reqNewbieGiftInfo(this, keeping(newbieGiftInfo, E_ACTIVITY_NEWBIE_GIFT_INFO_CHANGED));
}

void ActivityData::onGetActivityJsonParam(const pb::SUBGPACTLIJSONResp_3_407& reply) {
  // The reply is taken as the complete list: an activity it leaves out ends up without parameters,
  // even if it had some before.
  battleParam_.reset();
  lotteryParam_.reset();
  for (const auto& entry : reply.activityparameter()) {
    // Unreadable JSON is replaced by a default value instead of skipping the entry, so its start
    // and end times are still used.
    const Json json = Json::parse(entry.szjson()).value_or(Json());
    // The enum can hold ids that it does not name. Such entries match neither branch and are
    // ignored.
    if (ServerActivity{entry.wactivityid()} == ServerActivity::Battle) {
      const BattleTiers join{numbersOf(json["JoinCondition"]), numbersOf(json["JoinReward"])};
      const BattleTiers first{numbersOf(json["FirstCondition"]), numbersOf(json["FirstReward"])};
      battleParam_ = BattleParam{{join, first}, entry.starttime(), entry.endtime()};
    } else if (ServerActivity{entry.wactivityid()} == ServerActivity::Lottery) {
      lotteryParam_ = {entry.starttime(), entry.endtime(), numbersOf(json["PropType"]),
                       numbersOf(json["PropQuantity"])};
    }
  }
}

void ActivityData::onGetActivityJsonStatus(const pb::DBOGPActUserStaJson_3_408& reply) {
  const auto parsed = Json::parse(reply.szjson());
  // Checked before anything is stored, so an unreadable reply leaves the last good status in
  // place.
  if (!parsed || !parsed->isObject()) return logWarning("the status of activity {} is unreadable", reply.wactivityid());
  const Json& json = *parsed;
  if (ServerActivity{reply.wactivityid()} == ServerActivity::Battle) {
    // Brought into the fixed form so that a status from JSON and one handed in directly take the
    // same path through onGetActivityStatus().
    onGetActivityStatus({json["JoinCount"].int32(), json["JoinReStatus"].text(), json["FirstCount"].int32(),
                         json["FirstReStatus"].text()});
  } else if (ServerActivity{reply.wactivityid()} == ServerActivity::Lottery) {
    lotteryStatus_ = toLotteryStatus(json);
    GDispatcher->dispatch(E_ACTIVITY_LOTTERY_CHANGED);
  }
}

void ActivityData::onGetActivityStatus(const FixedBattleStatus& status) {
  // The order matters: condition 1 fills JoinGift and condition 2 fills RankGift, as the fields of
  // BattleTabs are declared.
  battleStatus_ = {toProgress(status.wCondition1Progress, status.Reward1Status),
                   toProgress(status.wCondition2Progress, status.Reward2Status)};
  GDispatcher->dispatch(E_ACTIVITY_BATTLE_CHANGED);
}

bool ActivityData::hasRedPoint(std::string_view states) {
  return std::ranges::count(commaNumbers(states), toInt(ActivityStatus::Receivable)) > 0;
}

void ActivityData::onGetReward(const pb::SUBGPACTIVITYREWARDRESULT_3_404& reply) {
  const ActivityReward reward{reply.cbrewardsuccess() == 1, reply.szrewardnotify()};
  if (ServerActivity{reply.wacticityid()} == ServerActivity::Battle) {
    GDispatcher->dispatch(E_ACTIVITY_GET_BATTLE_REWARD, reward);
    // The tier states may have changed with the claim, so they are fetched again, after a refused
    // claim too. The new states arrive later, in a separate event.
    reqBattleStatus();
  } else if (ServerActivity{reply.wacticityid()} == ServerActivity::Lottery) {
    GDispatcher->dispatch(E_ACTIVITY_GET_LOTTERY_REWARD, reward);
  }
}

// The definition can stay in this source file because only the constructor above instantiates it.
template <class RedPoint>
void ActivityData::onGetRedPoint(const RedPoint& notice) {
  const bool lit = notice.bishavepoint();
  if (ServerActivity{notice.wacticityid()} == ServerActivity::Battle) {
    showRedPointBattle = lit;
    GDispatcher->dispatch(E_ACTIVITY_REDPOINT_BATTLE_CHANGED, lit);
  } else if (ServerActivity{notice.wacticityid()} == ServerActivity::Lottery) {
    showRedPointLottery = lit;
    GDispatcher->dispatch(E_ACTIVITY_REDPOINT_LOTTERY_CHANGED, lit);
  }
  // Set after the event of the single activity and before the general one. A listener of the first
  // event must use its argument or the `showRedPoint` fields, since the table still has the old
  // value.
  RedPointTab[notice.wacticityid()] = lit;
  GDispatcher->dispatch(E_ACTIVITY_REDPOINT);
}

void ActivityData::onGetActivityButtonShow(const pb::SUBGPACTIVITYBUTTONRESULT_3_405& notice) {
  // In this mode the whole notice is dropped: the buttons stay as reset() left them and the gift's
  // stage stays unknown.
  if (GConfig->G_IOSAudit) return;
  const ActivityType activity{notice.wphpactivityid()};
  buttonShow[activity] = notice.isshowbutton();
  GDispatcher->dispatch(E_ACTIVITY_BUTTON_SHOW);
  if (activity != ActivityType::FirstRechargeGift) return;

  stage = notice.wresultparm();
  // Stages 0 to 2 open the gift by themselves, and only on a first logon that is not a
  // reconnection. A stage of 3 is stored but opens nothing.
  if (stage >= 0 && stage <= kLastGiftStage && GlobalUserItem->isFirstLogon && !LoginNetManager->bReconnect) {
    // The qualifier is needed because the member `stage` hides the function of that name. The
    // callback captures nothing, so it does not depend on this object's lifetime.
    parlour::stage().uiNode()->after(kGiftPopupDelay, [] { openUI(routes::FirstRechargeView); });
  }
}

}  // namespace parlour
