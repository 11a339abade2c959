/*
 * Gives each player a fixed list of daily tasks, works out how far each has come, pays the
 * finished ones and keeps the client's red dots in step. Progress is not stored as such: it is
 * worked out on demand from the day's `Deeds` plus the `DayRecord`, and the status follows from
 * it. Logons, shares, claims, `advance` and finished hands all end in red dots being sent. Every
 * set sent passes through `recordRedPoints`, which keeps it in `RedDots` so that `noteProgress`
 * can tell whether anything changed.
 */
#include "standin/areas/Tasks.h"

#include <ranges>

#include "proto/GameServerProtobuf.pb.h"
#include "proto/Login.pb.h"
#include "standin/areas/Wallet.h"
#include "standin/areas/rewards.h"
#include "standin/games/Deeds.h"
#include "standin/games/Tables.h"

namespace parlour::standin {
namespace {

using enum Currency;

}  // namespace

// Held through `Daily`, so all of it starts afresh on the first access of another day.
struct Tasks::DayRecord {
  // Added to the count of the task's deed, not put in its place.
  std::map<int, int> steps;  // by task
  std::set<int> claimed;
  // Tasks 1 and 7 both read this count, so one share completes both.
  int shares = 0;
  // Belongs to the reward for the day's first share, which is paid at once and apart from the
  // tasks.
  bool firstSharePaid = false;
};

// Kept apart from `DayRecord` because it must outlast the day: what the client still shows from
// yesterday has to differ from today's list for `noteProgress` to send a new one.
struct Tasks::RedDots {
  std::vector<int> told;  // the tasks of the last red dots sent, of whichever day
};

namespace {

std::vector<Tasks::Task> dailyTasks() {
  using enum Tasks::Deed;
  using Road = Tasks::Road;
  // The rewards nest as currencies first and then props, so task 4 gives 2000 gold and one of prop
  // 10. An entry without hours gets 0 to 24, which is the whole day.
  return {
      {1, 0, "分享游戏到朋友圈", Share, 1, Road::Share, {{{RoomCard, 1}}}},
      {2, 0, "每日登录游戏", Logon, 1, Road::FreeTable, {{{Gold, 500}}}},
      {3, 201, "在自由场完成3局麻将", FreeHand, 3, Road::FreeTable, {{{Gold, 1500}, {MatchTicket, 1}}}},
      {4, 201, "在任意麻将对局中获胜2次", Win, 2, Road::FreeTable, {{{Gold, 2000}}, {{10, 1}}}},
      {5, 201, "参加1场比赛", Match, 1, Road::Match, {{{ZoBean, 10}}}},
      {6, 201, "与好友完成1局好友房", PrivateHand, 1, Road::CreateRoom, {{{RoomCard, 2}}}},
      {7, 0, "把游戏分享给一位好友", Share, 1, Road::Share, {{{Gold, 800}}}},
      {8, 0, "在捕鱼场捕获50条鱼", Catch, 50, Road::Fishing, {{{Gold, 1000}}, {{5, 2}}}},
      {9, 201, "午间场：12点至14点完成5局", Hand, 5, Road::FreeTable, {{{CallTicket, 2}}}, 12, 14},
      {10, 200, "完成5局斗地主", Hand, 5, Road::FreeTable, {{{Gold, 1500}}, {{2, 1}}}},
      {11, 200, "在斗地主中获胜1次", Win, 1, Road::FreeTable, {{{Gold, 1000}}, {{4, 1}}}},
  };
}

// Writes the reward as four lists in which equal positions belong together. The maps give the
// order: for task 3 the types are "2,6" and the amounts "1,1500", since `MatchTicket` sorts before
// `Gold` however the entry was written.
void describe(const Tasks::Task& task, pb::tagTaskParameter& entry) {
  const auto& [currencies, props] = task.reward;
  std::vector<int> currencyIds;
  for (const auto& [currency, amount] : currencies) currencyIds.push_back(static_cast<int>(currency));
  entry.set_wtaskid(task.id);
  entry.set_wkindid(task.gameKind);
  entry.set_sztaskdescribe(task.description);
  entry.set_wtaskobject(task.goal);
  entry.set_dwroadtype(static_cast<int>(task.road));
  entry.set_szcurrencytype(commaList(currencyIds));
  entry.set_szcurrencynum(commaList(std::views::values(currencies)));
  entry.set_szpropertytype(commaList(std::views::keys(props)));
  entry.set_szpropertynum(commaList(std::views::values(props)));
}

}  // namespace

Tasks::Tasks(Standin& owner) : Area(owner), tasks(dailyTasks()) {
  login.onLogon([this](Peer& peer) { greet(peer); });
  login.on<pb::CMDGPTaskLoadInfoReq_3_240>([this](Peer& peer, const auto&) { sendStatuses(peer); });
  login.on<pb::CMDGPTaskRewardReq_3_242>([this](Peer& peer, const auto& request) { claim(peer, request.wtaskid()); });
  serveShares();
  // A hand can move several tasks for everyone at the table, so each person is sent the dots
  // again, even if they are unchanged.
  standin.area<Tables>().onHandEnded([this](Table& table) {
    for (const int chair : table.people()) pushRedPoints(*table.seat(chair).account);
  });
}

void Tasks::serveShares() {
  login.on<pb::DBRGPTaskShare_3_256>([this](Peer& peer, const auto&) {
    ++dayOf(peer.account()).shares;
    pushRedPoints(peer.account());
  });
  login.on<pb::CQueryPersonalDayShare_3_503>([this](Peer& peer, const auto&) {
    pb::SQueryPersonalShareRes_3_652 reply;
    reply.set_ures(dayOf(peer.account()).firstSharePaid ? 1 : 0);
    peer.send(reply);
  });
  login.on<pb::CpersonalDayShare_3_502>([this](Peer& peer, const auto&) {
    // `exchange` marks the share as paid and yields the old value in one step, so a second request
    // on the same day is answered with 0 and pays nothing.
    const bool first = !std::exchange(dayOf(peer.account()).firstSharePaid, true);
    pb::SpersonalShareRes_3_651 reply;
    reply.set_moneycount(first ? 1 : 0);
    peer.send(reply);
    if (first) standin.area<Wallet>().pay(peer.account(), {{{RoomCard, 1}}});
  });
}

// The list carries only the fixed side of the tasks. Progress and status follow when the client
// asks for them.
void Tasks::greet(Peer& peer) {
  pb::SUBGPTaskListResp_3_251 list;
  for (const Task& task : tasks) describe(task, *list.add_taskparameter());
  peer.send(list);
  // Goes to the peer that has just logged on, with the login link's message, whereas
  // `pushRedPoints` would prefer a game link.
  peer.send(recordRedPoints<pb::DBOGPTaskRedPoint_3_254>(peer.account()));

  pb::SUBGPCDKEYSHOW_3_412 giftCodes;
  giftCodes.set_bisshow(offersGiftCodes);
  giftCodes.set_dwstarttime(static_cast<std::uint32_t>(standin.now() - 3 * kSecondsPerDay));
  giftCodes.set_dwendtime(static_cast<std::uint32_t>(standin.now() + 27 * kSecondsPerDay));
  peer.send(giftCodes);
}

// The first call of a new day clears the record, so callers ask again for each use and don't keep
// the reference.
Tasks::DayRecord& Tasks::dayOf(Account& account) const { return account.state<Daily<DayRecord>>().on(standin.today()); }

// The sum is capped at the goal, which lets `statusOf` test for completion by equality: with a
// goal of 3, five free hands still give 3.
int Tasks::progressOf(Account& account, const Task& task) const {
  const DayRecord& record = dayOf(account);
  const Deeds::Tally& today = account.state<Deeds>().of(standin.today());
  const auto games = [&](auto count) {
    int sum = 0;
    for (const auto& [game, play] : today.games) {
      // A task of kind 0 adds up the hands of every game, another only those of its own.
      if (task.gameKind == 0 || game == Deeds::gameOf(task.gameKind)) sum += count(play);
    }
    return sum;
  };
  const std::map<Deed, int> done = {
      {Deed::Logon, 1},
      {Deed::Match, today.matchesPlayed},
      {Deed::PrivateHand, today.privateHands},
      {Deed::Catch, today.fishCaught},
      {Deed::Share, record.shares},
      {Deed::Hand, games([&](const Deeds::Play& play) { return play.hands(task.startHour, task.endHour); })},
      {Deed::FreeHand, games([](const Deeds::Play& play) { return play.freeHands; })},
      {Deed::Win, games([](const Deeds::Play& play) { return play.wins; })},
  };
  const auto deed = done.find(task.deed);
  return std::min(task.goal, (deed == done.end() ? 0 : deed->second) +
                                 (record.steps.contains(task.id) ? record.steps.at(task.id) : 0));
}

// The order of the tests decides. A finished task stays claimable after its hours: with five hands
// done by 14:00, task 9 can be claimed at 20:00, while with four it times out at 14:00. An
// `endHour` of 24 is never reached, because `tm_hour` stops at 23.
Tasks::Status Tasks::statusOf(Account& account, const Task& task) const {
  if (dayOf(account).claimed.contains(task.id)) return kReceived;
  if (task.expired) return kTimeout;
  if (progressOf(account, task) == task.goal) return kReceivable;
  // In the local time of the stand-in's clock, which is the client's time zone too: both read the machine's, or in a
  // test the rig's.
  return standin.clock.localTime(standin.now()).tm_hour >= task.endHour ? kTimeout : kUnfinished;
}

void Tasks::sendStatuses(Peer& peer) const {
  pb::CMDGPTaskLoadInfoResp_3_250 reply;
  for (const Task& task : tasks) {
    pb::tagTaskStatus& entry = *reply.add_taskstatus();
    entry.set_wtaskid(task.id);
    entry.set_wkindid(task.gameKind);
    entry.set_wtasktype(1);
    entry.set_wtaskprogress(progressOf(peer.account(), task));
    entry.set_cbtaskstatus(statusOf(peer.account(), task));
  }
  peer.send(reply);
}

void Tasks::claim(Peer& peer, int taskId) {
  Account& account = peer.account();
  const auto task = std::ranges::find(tasks, taskId, &Task::id);
  pb::CMDGPTaskResult_3_252 result;
  // An id that is not in the list fails the first test, so the iterator is not dereferenced and
  // the client gets an ordinary failure.
  result.set_bsuccessed(task != tasks.end() && statusOf(account, *task) == kReceivable);
  result.set_sznotifycontent(result.bsuccessed() ? "领取成功" : "任务尚未完成，或奖励已经领取");
  peer.send(result);
  if (!result.bsuccessed()) return;
  // Marked before the dots are sent, or the task would still count as claimable and its dot would
  // stay lit.
  dayOf(account).claimed.insert(taskId);
  standin.area<Wallet>().pay(account, task->reward);
  pushRedPoints(account);
}

// The steps last for the current day only, and those beyond the goal have no effect on the
// progress shown.
void Tasks::advance(Account& account, int taskId, int steps) {
  dayOf(account).steps[taskId] += steps;
  pushRedPoints(account);
}

// The ids come in the order of `tasks`. `noteProgress` compares whole vectors and relies on that
// order being the same each time.
std::vector<int> Tasks::claimableOf(Account& account) const {
  std::vector<int> ids;
  for (const Task& task : tasks) {
    // Channel builds hide task 1, and its dot could never be put out there.
    if (task.id != 1 && statusOf(account, task) == kReceivable) ids.push_back(task.id);
  }
  return ids;
}

// A template because the login and game links use different message types with the same field.
// Call it only for a message that will be sent, since it overwrites what the player was last told.
template <class RedPoints>
RedPoints Tasks::recordRedPoints(Account& account) {
  RedPoints points;
  std::vector<int>& told = account.state<RedDots>().told;
  told = claimableOf(account);
  for (const int id : told) points.add_wtaskids(id);
  return points;
}

void Tasks::noteProgress(Account& account) {
  // The lists also differ when something stops being claimable, as when the day changes, so dots
  // are put out as well as lit.
  if (claimableOf(account) != account.state<RedDots>().told) pushRedPoints(account);
}

void Tasks::pushRedPoints(Account& account) {
  if (Peer* peer = game.peerOf(account)) return peer->send(recordRedPoints<pb::SUBGRTASKREDPOINT_6_16>(account));
  login.send(account, recordRedPoints<pb::DBOGPTaskRedPoint_3_254>(account));
}

STANDIN_AREA(Tasks);

}  // namespace parlour::standin
