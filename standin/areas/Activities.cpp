/*
 * Answers what the client asks about activities over the login server and HTTP, and pays what is
 * won. Progress holds what a player has claimed, while the counts that open a tier are read afresh
 * from the account each time. Claims and spins follow one order: check, record, report, pay; their
 * handler then pushes the red points again. The first-recharge gift moves stage by stage, from
 * pushGiftStage to orderGift and its callback, which pushes the next stage.
 */
#include "standin/areas/Activities.h"

#include <array>
#include <utility>

#include "engine/Checked.h"
#include "proto/Login.pb.h"
#include "standin/areas/Payments.h"
#include "standin/areas/Wallet.h"
#include "standin/areas/rewards.h"
#include "standin/games/Deeds.h"
#include "standin/games/FreeTables.h"

namespace parlour::standin {
namespace {

using enum Currency;
using Progress = Activities::Progress;

// Two numberings for overlapping things: the status, result, parameter and red point messages
// carry an ActivityId, the buttons and the centre's list an ActivityType. The wheel is 2 in the
// first and 15 in the second, so they must not be mixed.
enum ActivityId { kBattle = 1, kWheel = 2 };
enum ActivityType { kFirstRecharge = 11, kSignIn = 12, kBattleGift = 13, kBindGift = 14, kLuckyWheel = 15 };
enum TierState { kUnfinished, kReceivable, kReceived };

// One tab of the battle activity.
struct Ladder {
  // Read side by side: tier n has its condition and its reward at index n - 1.
  std::array<int, 5> conditions, rewards;
  Currency currency;

  std::vector<int> states(int count, const std::set<int>& claimed) const {
    std::vector<int> states;
    for (const int condition : conditions) {
      const int tier = static_cast<int>(states.size()) + 1;
      // A claim is looked at before the count, so a claimed tier stays received. With the join
      // conditions, a count of 12 and tier 1 claimed, the states are 2, 1, 0, 0, 0.
      states.push_back(claimed.contains(tier) ? kReceived : count >= condition ? kReceivable : kUnfinished);
    }
    return states;
  }
};

constexpr Ladder kJoinGift{{5, 10, 20, 50, 100}, {1, 2, 3, 5, 10}, RoomCard};
constexpr Ladder kRankGift{{1, 5, 10, 20, 50}, {2, 5, 10, 20, 50}, CallTicket};

// Both arrays are read with the same slot, the first giving the currency's number and the second
// the amount. They need equal lengths, since spin draws its slot from the size of the first.
constexpr std::array kWheelPrizes{6, 1, 6, 4, 2, 6, 3, 4};
constexpr std::array kWheelAmounts{500, 1, 2000, 10, 2, 10000, 5, 50};
constexpr int kWheelTaskDone = 3;

struct Gift {
  int yuan;
  Reward reward;
};

// The index is the player's giftStage, so stage 1 is the gift for 6 yuan. Reordering the entries
// would change what a stored stage stands for.
const Gift kFirstRechargeGifts[] = {
    {1, {{{Gold, 10000}, {RoomCard, 3}, {MatchTicket, 2}}}},
    {6, {{{Gold, 68000}, {RoomCard, 10}, {MatchTicket, 6}}}},
    {18, {{{Gold, 210000}, {RoomCard, 30}, {MatchTicket, 15}}}},
};

// The second list holds props: one of prop 10, a chest that Chests opens for 800 gold.
const Reward kNewbieGift{{{Gold, 8800}, {RoomCard, 10}, {MatchTicket, 5}}, {{10, 1}}};

// Taken from the tally `ever` and not from a day's, as claimed tiers do not begin again each day
// either.
int firstPlacesOf(Account& account) { return account.state<Deeds>().ever.matchesWon; }

std::vector<int> joinStates(Account& account) {
  return kJoinGift.states(gamesPlayed(account), account.state<Progress>().joinClaimed);
}

std::vector<int> rankStates(Account& account) {
  return kRankGift.states(firstPlacesOf(account), account.state<Progress>().firstClaimed);
}

Json battleStatus(Account& account) {
  return Json::object({{"JoinCount", gamesPlayed(account)},
                       {"JoinReStatus", commaList(joinStates(account))},
                       {"FirstCount", firstPlacesOf(account)},
                       {"FirstReStatus", commaList(rankStates(account))}});
}

Json wheelStatus(Account& account, const Wheel& wheel) {
  Json tasks = Json::array();
  for (const int goal : Wheel::kGoals) {
    tasks.push(Json::object({{"TaskID", tasks.size() + 1},
                             {"TaskStatus", wheel.hands >= goal ? kWheelTaskDone : 0},
                             {"TaskProgress", std::min(wheel.hands, goal)},
                             {"TaskObject", goal}}));
  }
  return Json::object({{"Acquired", wheel.earned()},
                       {"AllCount", Wheel::kGoals.size()},
                       {"ArrowPosition", account.state<Progress>().arrow},
                       {"LeftCount", wheel.left()},
                       {"TaskArray", tasks}});
}

void sendStatus(const Standin& standin, Peer& peer, int activity) {
  Account& account = peer.account();
  pb::DBOGPActUserStaJson_3_408 status;
  status.set_wactivityid(activity);
  // Whatever is not the battle gets the wheel's status, under the number that was asked for.
  status.set_szjson(
      (activity == kBattle ? battleStatus(account) : wheelStatus(account, Wheel::today(standin, account))).dump());
  peer.send(status);
}

void sendResult(Peer& peer, ActivityId activity, bool success, const std::string& text) {
  pb::SUBGPACTIVITYREWARDRESULT_3_404 result;
  result.set_wacticityid(activity);
  result.set_cbrewardsuccess(success ? 1 : 0);
  result.set_szrewardnotify(text);
  peer.send(result);
}

pb::SUBGPACTIVITYBUTTONRESULT_3_405 button(int activityType, bool shown, int parameter = 0) {
  pb::SUBGPACTIVITYBUTTONRESULT_3_405 message;
  message.set_wphpactivityid(activityType);
  message.set_isshowbutton(shown);
  message.set_wresultparm(parameter);
  return message;
}

const Gift& giftOf(const HttpCall& call) {
  // A stage outside the table ends in a Refusal, so callers need no null check. The reference
  // points into a static table, which lets orderGift keep it in a callback.
  const Gift* gift = elementAt(kFirstRechargeGifts, call.integer("stage"));
  if (!gift) throw Refusal("礼包不存在");
  return *gift;
}

}  // namespace

Activities::Activities(Standin& owner)
    : Area(owner), luck_(standin.randomFor("the wheel")), openedAt_(standin.now() - 5 * kSecondsPerDay) {
  login.onLogon([this](Peer& peer) { greet(peer.account()); });
  login.on<pb::SUBGPACTIVITYLISTReq_3_401>([this](Peer& peer, const auto&) { sendParameters(peer); });
  login.on<pb::DBOGPActivityUserResultReq_3_400>(
      [this](Peer& peer, const auto& request) { sendStatus(standin, peer, request.wactivityid()); });
  login.on<pb::SUBGPACTREJson_3_410>([this](Peer& peer, const auto& request) {
    // The red points follow in either case, because a claim can take the last receivable tier and
    // a spin the last turn.
    request.wacticityid() == kBattle ? claimTier(peer, Json::parse(request.szjson()).value_or(Json())) : spin(peer);
    pushRedPoints(peer.account());
  });

  game.on({14, 4}, [](Peer&) {});  // a draw at a table, which the login server has counted already
  http.on("game-activity/show", [this](const HttpCall&) { return centreList(); });
  http.on("member/get-member-reward-for-new-register",
          [this](const HttpCall& call) { return giveNewbieGift(call.account()); });
  http.on("recharge/first-reward", [](const HttpCall& call) {
    return Json::object({{"reward", rewardList(giftOf(call).reward)}});
  });
  http.on("recharge/first-app-pre-pay", [this](const HttpCall& call) { return orderGift(call); });
}

void Activities::greet(Account& account) {
  for (const auto& [type, shown] : buttons) {
    // The button for binding a phone is left out once the account has a number; the others go by
    // `buttons` alone.
    showButton(account, type, shown && (type != kBindGift || account.mobile.empty()));
  }
  pushRedPoints(account);
  // Only marks the gift as due. It is paid when the client asks for it over HTTP.
  if (account.isNew) account.state<Progress>().newbieGiftDue = true;
  // Once the logon is complete, so that the paid gift queues behind the free ones.
  after(0, [this, &account] { pushGiftStage(account); });
}

Json Activities::giveNewbieGift(Account& account) {
  // The exchange reads and clears the mark in one step, so a repeated request gets the list again
  // but no second payment.
  if (std::exchange(account.state<Progress>().newbieGiftDue, false)) standin.area<Wallet>().pay(account, kNewbieGift);
  return rewardList(kNewbieGift);
}

void Activities::showButton(const Account& account, int activityType, bool shown) {
  login.send(account, button(activityType, shown));
}

void Activities::pushGiftStage(Account& account) {
  const int stage = account.state<Progress>().giftStage;
  // Stage -1, after the last gift, hides the button.
  login.send(account, button(kFirstRecharge, stage >= 0, stage));
}

void Activities::pushRedPoints(Account& account) {
  // One point stands for both ladders of the battle activity, so a receivable tier in either
  // lights it.
  const auto claimable =
      std::ranges::count(joinStates(account), kReceivable) + std::ranges::count(rankStates(account), kReceivable);
  for (const ActivityId activity : {kBattle, kWheel}) {
    pb::SUBGPACTREDJSON_3_409 point;
    point.set_wacticityid(activity);
    point.set_bishavepoint(activity == kBattle ? claimable > 0 : Wheel::today(standin, account).left() > 0);
    login.send(account, point);
  }
}

void Activities::sendParameters(Peer& peer) const {
  // Made from the same constants that claimTier and spin pay from, so the client's tables match
  // what it receives.
  const std::map<ActivityId, Json> parameters = {
      {kBattle, Json::object({{"JoinCondition", commaList(kJoinGift.conditions)},
                              {"JoinReward", commaList(kJoinGift.rewards)},
                              {"FirstCondition", commaList(kRankGift.conditions)},
                              {"FirstReward", commaList(kRankGift.rewards)}})},
      {kWheel, Json::object({{"PropType", commaList(kWheelPrizes)}, {"PropQuantity", commaList(kWheelAmounts)}})}};
  pb::SUBGPACTLIJSONResp_3_407 reply;
  for (const auto& [activity, json] : parameters) {
    pb::tagActivityParameter& entry = *reply.add_activityparameter();
    entry.set_wactivityid(activity);
    entry.set_szjson(json.dump());
    entry.set_starttime(openedAt_);
    entry.set_endtime(openedAt_ + 30 * kSecondsPerDay);
  }
  peer.send(reply);
}

void Activities::claimTier(Peer& peer, const Json& tiers) {
  Account& account = peer.account();
  // The key that holds a valid tier picks the ladder, with JoinReward tried first. JoinReward 0
  // and FirstReward 3 give index -1 for the first, so tier 3 of the rank ladder is meant: 10 first
  // places for 10 call tickets.
  const bool join = hasIndex(kJoinGift.rewards, tiers["JoinReward"].integer() - 1);
  const int tier = tiers[join ? "JoinReward" : "FirstReward"].int32();
  // Widened before the subtraction, so that even the smallest int the client can send does not
  // overflow.
  if (valueAt(join ? joinStates(account) : rankStates(account), std::int64_t{tier} - 1) != kReceivable) {
    return sendResult(peer, kBattle, false, "还没有达到领取条件，或奖励已经领取");
  }
  // The tier is marked before anything is paid, so the same claim sent again finds it received and
  // is refused.
  Progress& progress = account.state<Progress>();
  const Ladder& ladder = join ? kJoinGift : kRankGift;
  (join ? progress.joinClaimed : progress.firstClaimed).insert(tier);
  sendResult(peer, kBattle, true, "领取成功");
  standin.area<Wallet>().pay(account, {{{ladder.currency, valueAt(ladder.rewards, tier - 1)}}});
}

void Activities::spin(Peer& peer) {
  Progress& progress = peer.account().state<Progress>();
  if (Wheel::today(standin, peer.account()).left() <= 0) return sendResult(peer, kWheel, false, "抽奖次数已经用完");
  peer.account().state<Deeds>().add(standin.today(), [](Deeds::Tally& tally) { ++tally.spins; });
  const int slot = luck_.between(0, kWheelPrizes.size() - 1);
  // Slots count from 0 and the arrow from 1: slot 2 sends arrow 3 and pays 2000 of currency 6. The
  // arrow is stored because wheelStatus reports it when the wheel is next shown.
  progress.arrow = slot + 1;
  // On success the text is JSON with the arrow's position; on a refusal it is a sentence for the
  // player.
  sendResult(peer, kWheel, true, Json::object({{"ArrowPosition", progress.arrow}}).dump());
  standin.area<Wallet>().pay(peer.account(), {{{Currency{kWheelPrizes.at(slot)}, kWheelAmounts.at(slot)}}});
}

Json Activities::orderGift(const HttpCall& call) {
  Account& account = call.account();
  const Gift& gift = giftOf(call);
  const int stage = account.state<Progress>().giftStage;
  // Gifts are sold in order, one stage at a time. Once all are bought the stage is -1, but giftOf
  // has by then refused a request for -1, so it cannot match here.
  if (call.integer("stage") != stage) throw Refusal("这个礼包已经买过了");
  return standin.area<Payments>().order(gift.yuan, "首充礼包", [this, &account, &gift, stage] {
    // The stage moves in the callback and not when the order is made. It goes from 0 to 1 to 2 and
    // then to -1, as the table has no index 3.
    account.state<Progress>().giftStage = hasIndex(kFirstRechargeGifts, stage + 1) ? stage + 1 : -1;
    standin.area<Wallet>().pay(account, gift.reward);
    pb::CSActivity_20_202 delivered;
    delivered.set_activityid(kFirstRecharge);
    login.send(account, delivered);
    pushGiftStage(account);
  });
}

// The pictures are declared in assets/art/standin/activities.py.
Json Activities::centreList() {
  struct Entry {
    const char* picture;
    ActivityType type;
    const char* link;
  };
  constexpr Entry kEntries[] = {{"wheel", kLuckyWheel, "11"},
                                {"battle", kBattleGift, "5"},
                                {"recharge", kFirstRecharge, "2"},
                                {"signin", kSignIn, "3"},
                                {"binding", kBindGift, "4"}};
  Json list = Json::array();
  for (const Entry& entry : kEntries) {
    const auto url = [&](const char* part) {
      // Besides naming the picture, this registers it with the HTTP API. The entry "wheel" with
      // "_tab.png" gives "standin/wheel_tab.png".
      return standin.pictureUrl(fmt::format("standin/{}{}", entry.picture, part));
    };
    const Json go = Json::object({{"loc_xy", "105, 340"}, {"button_img", url("_go.png")}, {"link_url", entry.link}});
    list.push(Json::object({{"id", std::to_string(list.size() + 1)},
                            {"sort", std::to_string(std::size(kEntries) - list.size())},
                            {"type_identify", std::to_string(entry.type)},
                            {"default_img", url("_tab.png")},
                            {"hot_img", url("_tab_hot.png")},
                            {"img", url(".jpg")},
                            {"button_info", Json::array({go})}}));
  }
  return list;
}

STANDIN_AREA(Activities);

}  // namespace parlour::standin
