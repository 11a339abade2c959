#include "client/app/Lobby/Task/SignInCalendar.h"

#include "client/app/DataCenter.h"
#include "client/app/Lobby/Activity/parts.h"
#include "client/app/Lobby/LobbyService.h"
#include "client/net/HttpManager.h"
#include "client/packages/mvc/mvc.h"

namespace parlour::activities {
namespace {

HttpParams parameters() { return {{"kind_id", 0}, {"activity_type_id", 1}}; }

std::optional<SignInCalendar> calendarOf(const Json& reply) {
  const Json& data = reply["data"];
  if (reply["code"].toNumber() != 0.0 || !data.has("day")) return std::nullopt;
  const bool signedToday = data.has("is_signed") && data["is_signed"] != Json(false);
  return SignInCalendar{data["day"].int32(), signedToday, data["reward_list"]};
}

void showReward(const Json& reward) {
  if (reward.isNull()) return;
  ObtainRewardData rewards;
  addReward(rewards, reward, "reward_num");
  openUI(routes::ObtainRewardsView, rewards);
}

}  // namespace

void SignInCalendar::request(const Owner* owner, Callback onState) {
  HttpManager->apiGET("member-signed/show", parameters(), owner, [onState = std::move(onState)](const Json& reply) {
    if (const auto calendar = calendarOf(reply)) onState(*calendar);
  });
}

void SignInCalendar::signIn(const Owner* owner, Callback onSigned) {
  const auto onReply = [redraw = Callback(guarded(owner, std::move(onSigned)))](const Json& reply) {
    auto calendar = calendarOf(reply);
    if (!calendar) return;
    calendar->signedToday = true;
    showReward(calendar->rewardOf(calendar->day));
    redraw(*calendar);
    GDataCenter->getPlayerData().reqUpdateResource();
  };
  HttpManager->apiPOST("member-signed/signed", parameters(), &*GLobbyService, onReply);
}

const Json& SignInCalendar::rewardOf(int number) const { return rewardList[fmt::format("day_{}", number)][0]; }

int SignInCalendar::dayCount() const { return countWithin(rewardList.members(), kDays); }

std::string SignInCalendar::streakText() const { return fmt::format("已连续签到：{}天", day); }

}  // namespace parlour::activities
