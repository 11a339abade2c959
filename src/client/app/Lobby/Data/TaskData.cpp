/*
 * Keeps two lists, what the tasks are (taskList_) and how far the player has come in them
 * (taskInfo), joined by the task id. Requests and replies are separate messages, so the id of a
 * requested reward is remembered until its result arrives. Each result leads to a fresh request
 * for the progress, and red points are counted by game with the help of the task list.
 */
#include "client/app/Lobby/Data/TaskData.h"

#include <array>

#include "client/app/Lobby/Data/common.h"
#include "client/config.h"
#include "client/net/Dispatcher.h"
#include "client/net/LoginNetManager.h"
#include "proto/GameServerProtobuf.pb.h"
#include "proto/Login.pb.h"

namespace parlour {
namespace {

constexpr int kDailyTasks = 1;
constexpr std::array kNotInChannelBuilds{1, 14};
// Earlier entries are shown first; onGetTaskInfo() sorts by the position in this array.
constexpr std::array kDisplayOrder{TaskStatus::Receivable, TaskStatus::Unfinished, TaskStatus::Received,
                                   TaskStatus::Timeout};

TaskParam toParam(const pb::tagTaskParameter& task) {
  return {task.wtaskid(),        GameKindID{task.wkindid()}, task.sztaskdescribe(),
          task.wtaskobject(),    task.szcurrencytype(),      task.szcurrencynum(),
          task.szpropertytype(), task.szpropertynum(),       task.dwroadtype()};
}

TaskInfo toInfo(const pb::tagTaskStatus& task) {
  return {task.wtaskid(),
          task.wtaskprogress(),
          TaskStatus{task.cbtaskstatus()},
          GameKindID{task.wkindid()},
          task.dwmatchid(),
          task.wtasktype(),
          task.lresiduetime()};
}

std::vector<RewardEntry> rewardsOf(const std::string& typeList, const std::string& amountList) {
  const auto types = commaNumbers(typeList);
  auto amounts = commaNumbers(amountList);
  // Makes both lists equally long before they are paired: three types with the amounts 10 and 5
  // get 10, 5 and 0, and surplus amounts are cut off.
  amounts.resize(types.size());
  auto rewards = pairRewards(types, amounts);
  // Id 0 stands for no reward. It is removed after the pairing, since dropping it earlier would
  // shift the amounts against their types.
  std::erase_if(rewards, [](const RewardEntry& reward) { return reward.id == 0; });
  return rewards;
}

// A task of MAIN counts in every game. The reverse doesn't hold: with MAIN entered, only the tasks
// of MAIN count.
bool countsFor(GameKindID entered, GameKindID ofTask) { return ofTask == entered || ofTask == GameKindID::MAIN; }

}  // namespace

ObtainRewardData TaskParam::rewards() const {
  return {rewardsOf(szCurrencyType, szCurrencyNum), rewardsOf(szPropertyType, szPropertyNum)};
}

TaskData::TaskData() {
  using RedPoints = pb::DBOGPTaskRedPoint_3_254;
  using TableRedPoints = pb::SUBGRTASKREDPOINT_6_16;
  GDispatcher->subscribe<pb::SUBGPTaskListResp_3_251>(this, &TaskData::onGetTaskList);
  GDispatcher->subscribe<pb::CMDGPTaskLoadInfoResp_3_250>(this, &TaskData::onGetTaskInfo);
  GDispatcher->subscribe<pb::CMDGPTaskResult_3_252>(this, &TaskData::onGetTaskResult);
  GDispatcher->subscribe<RedPoints>(this, &TaskData::onGetRedPoint<RedPoints>);
  GDispatcher->subscribe<TableRedPoints>(this, &TaskData::onGetRedPoint<TableRedPoints>);
  GDispatcher->subscribe<pb::SUBGPCDKEYSHOW_3_412>(this, &TaskData::onGetCDKeyShow);
}

void TaskData::reset() {
  taskList_.clear();
  taskInfo.clear();
  redPointCount_.clear();
  reqRewardTaskId_ = kNoTask;
  cdkeyData = {};
}

void TaskData::reqTaskInfo() {
  auto request = fromUser<pb::CMDGPTaskLoadInfoReq_3_240>();
  request.set_wtasktype(kDailyTasks);
  request.set_wkindid(toInt(GlobalUserItem->dwGameID));
  request.set_dwmatchid(0);
  LoginNetManager->send(request);
}

void TaskData::reqTaskReward(int taskId) {
  // The result is announced with this id, so it is set before the request goes out. Only the
  // latest one is kept.
  reqRewardTaskId_ = taskId;
  auto request = fromUser<pb::CMDGPTaskRewardReq_3_242>();
  request.set_wtaskid(taskId);
  request.set_szpassword("");
  request.set_szmachineid(GlobalUserItem->szMachine);
  LoginNetManager->send(request);
}

std::vector<TaskInfo> TaskData::getTaskInfoBy(GameKindID kind) const {
  std::vector<TaskInfo> tasks = taskInfo;
  std::erase_if(tasks, [kind](const TaskInfo& task) { return !countsFor(kind, task.wKindID); });
  return tasks;
}

// The pointer leads into taskList_ and is valid until the next task list or reset(). Null means an
// unknown id.
const TaskParam* TaskData::getTaskParam(int taskId) const {
  const auto found = std::ranges::find(taskList_, taskId, &TaskParam::wTaskID);
  return found == taskList_.end() ? nullptr : &*found;
}

// With 2 red points for MAIN, 1 for the entered game and 4 for another one, the result is 3.
int TaskData::getRedPointCount() const {
  int total = 0;
  for (const auto& [kind, count] : redPointCount_) {
    if (countsFor(GlobalUserItem->dwGameID, kind)) total += count;
  }
  return total;
}

void TaskData::onGetTaskList(const pb::SUBGPTaskListResp_3_251& list) {
  taskList_ = toVector(list.taskparameter(), toParam);
}

void TaskData::onGetTaskInfo(const pb::CMDGPTaskLoadInfoResp_3_250& reply) {
  taskInfo = toVector(reply.taskstatus(), toInfo);
  if (GConfig->bQuick) {
    std::erase_if(taskInfo, [](const TaskInfo& task) { return std::ranges::count(kNotInChannelBuilds, task.wTaskID); });
  }
  // The sort key is the position in kDisplayOrder, so Received, Unfinished, Receivable (2, 1, 0)
  // comes out reversed. A status that isn't listed gets the end position and goes last. The stable
  // sort keeps the server's order among equals.
  std::ranges::stable_sort(taskInfo, {},
                           [](const TaskInfo& task) { return std::ranges::find(kDisplayOrder, task.cbTaskStatus); });
  GDispatcher->dispatch(E_LOBBY_TASK_INFO_CHANGED);
}

void TaskData::onGetTaskResult(const pb::CMDGPTaskResult_3_252& reply) {
  GDispatcher->dispatch(E_LOBBY_TASK_GET_RESULT, {reqRewardTaskId_, reply.bsuccessed(), reply.sznotifycontent()});
  // Asked for after a failure as well, so the list shows the server's state either way.
  reqTaskInfo();
}

template <class RedPoints>
void TaskData::onGetRedPoint(const RedPoints& notice) {
  redPointCount_.clear();
  for (const int taskId : notice.wtaskids()) {
    // The notice has only ids, and the game comes from the task list. An id that isn't in the list
    // adds nothing, so the list has to be there first.
    if (const TaskParam* task = getTaskParam(taskId)) ++redPointCount_[task->wKindID];
  }
  // Carries the sum for the entered game, not the number of ids in the notice.
  GDispatcher->dispatch(E_LOBBY_TASK_RED_POINT_CHANGED, getRedPointCount());
}

void TaskData::onGetCDKeyShow(const pb::SUBGPCDKEYSHOW_3_412& notice) {
  cdkeyData = {notice.bisshow(), notice.dwstarttime(), notice.dwendtime()};
  GDispatcher->dispatch(E_LOBBY_TASK_CDKEY_CHANGED);
}

}  // namespace parlour
