/*
 * Claims rewards for one activity and keeps the session's copy of its push,
 * LoginNetManager->newActive, up to date. A red-point message asks the login server for the
 * activity afresh. reqReward() sends a claim, and resReward() takes the answer: a failure shows
 * its message, a success marks the entry as claimed and shows what was won. Both subscriptions
 * compare the message's id with id_, because results for other activities arrive there too.
 */
#include "client/app/Lobby/Activity/PushedActivity.h"

#include "client/app/DataCenter.h"
#include "client/app/Lobby/Data/common.h"
#include "client/net/LoginNetManager.h"
#include "client/packages/mvc/mvc.h"
#include "proto/Correspond.pb.h"
#include "proto/Login.pb.h"

namespace parlour::activities {
namespace {

template <class Ids, class Amounts>
std::vector<RewardEntry> rewardsBeforeZero(const Ids& ids, const Amounts& amounts) {
  auto rewards = pairRewards(ids, amounts);
  // An id of 0 ends the list: ids 5, 7, 0, 9 leave 5 and 7. Without a 0, find() returns the end
  // and nothing is erased.
  rewards.erase(std::ranges::find(rewards, 0, &RewardEntry::id), rewards.end());
  return rewards;
}

}  // namespace

PushedActivity::PushedActivity(std::string_view layoutFile, OfferID id) : LobbyBase(layoutFile), id_(id) {
  GDispatcher->subscribe<pb::ReceiveActivityResult_11_273>(this, &PushedActivity::resReward);
  GDispatcher->subscribe<pb::SUBGPACTREDJSON_3_409>(this, [this](const pb::SUBGPACTREDJSON_3_409& redPoint) {
    if (redPoint.wacticityid() == toInt(id_)) reqActiveData();
  });
}

void PushedActivity::onEnter() {
  if (!std::exchange(entered_, true)) show();
}

const Json& PushedActivity::content() const { return LoginNetManager->newActive[id_][0]; }

void PushedActivity::reqReward(const Json& serialNum) const {
  pb::ReceiveActivity_11_272 claim;
  claim.set_id(toInt(id_));
  claim.set_jsoncontent(Json::object({{"serialNum", serialNum}}).dump());
  LoginNetManager->send(claim);
}

void PushedActivity::resReward(const pb::ReceiveActivityResult_11_273& result) {
  if (result.id() != toInt(id_)) return;
  // The details are the first element of an array; text that can't be parsed falls back to a null
  // Json.
  const Json detail = Json::parse(result.jsoncontent()).value_or(Json())[0];
  if (!result.issuccess()) return showFlyTips(detail["errorMessage"].text());

  GDataCenter->getPlayerData().reqUpdateResource();
  // Marked before initData(), so that whatever reads rewardConfig() from there on sees the claimed
  // state.
  markClaimed(detail["serialNum"]);
  initData();
  openUI(routes::ObtainRewardsView, {rewardsBeforeZero(result.currencyid(), result.currencynum()),
                                     rewardsBeforeZero(result.propid(), result.propnum())});
}

void PushedActivity::markClaimed(const Json& serialNum) const {
  Json::Array entries = rewardConfig();
  for (Json& entry : entries) {
    // A serial number of 0 matches nothing, so entries whose own number reads as 0 are not marked
    // by it.
    if (serialNum.toNumber() && entry["serialNum"].toNumber() == serialNum.toNumber())
      entry.set("state", int{kClaimed});
  }
  Json updated = content();
  updated.set("rewardConfig", Json::array(std::move(entries)));
  // Replaces the whole push, which ends the life of references got earlier from content() or
  // rewardConfig(); the edits were made on copies for that reason.
  LoginNetManager->newActive[id_] = Json::array({updated});
}

void PushedActivity::reqActiveData() const {
  pb::PullActivity_11_271 request;
  request.set_id(toInt(id_));
  LoginNetManager->send(request);
}

}  // namespace parlour::activities
