#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "client/global.h"
#include "client/routes/Common.h"
#include "engine/Owner.h"

namespace parlour {

namespace pb {
class CMDGPTaskLoadInfoResp_3_250;
class CMDGPTaskResult_3_252;
class SUBGPCDKEYSHOW_3_412;
class SUBGPTaskListResp_3_251;
}  // namespace pb

// The definition of a task.
struct TaskParam {
  int wTaskID = 0;
  GameKindID wKindID = GameKindID::MAIN;  // MAIN: the whole lobby
  std::string szTaskDescribe;
  int wTaskObject = 0;
  // Comma lists, paired by position.
  std::string szCurrencyType, szCurrencyNum, szPropertyType, szPropertyNum;
  int dwRoadType = 0;  // the screen where the task is done

  // Every currency and prop whose id is not 0.
  ObtainRewardData rewards() const;
};

// How far the player is with a task.
struct TaskInfo {
  int wTaskID = 0;
  int wTaskProgress = 0;
  TaskStatus cbTaskStatus = TaskStatus::Unfinished;
  GameKindID wKindID = GameKindID::MAIN;
  std::uint32_t dwMatchID = 0;
  int wTaskType = 0;
  std::int64_t lResidueTime = 0;
};

struct TaskResult {
  int taskId = 0;
  bool succeed = false;
  std::string content;
};

// Whether, and when, gift codes can be redeemed.
struct CDKeyWindow {
  bool show = false;
  std::int64_t startTime = 0, endTime = 0;
};

// The daily tasks: their definitions, which the server sends unasked, the player's progress, claims and red dots.
class TaskData : public Owner {
 public:
  TaskData();
  void reset();

  // There is nothing to send for the definitions.
  void reqTaskList() {}
  void reqTaskInfo();
  // The result is reported for the task of the latest claim.
  void reqTaskReward(int taskId);

  // Those of a kind and of the whole lobby, in display order.
  std::vector<TaskInfo> getTaskInfoBy(GameKindID kind) const;
  // Null for an unknown task. It holds until the next definitions arrive.
  const TaskParam* getTaskParam(int taskId) const;
  // Of the game that the user has entered and of the whole lobby.
  int getRedPointCount() const;

  std::vector<TaskInfo> taskInfo;  // in display order
  CDKeyWindow cdkeyData;

 private:
  static constexpr int kNoTask = -1;

  void onGetTaskList(const pb::SUBGPTaskListResp_3_251& list);
  void onGetTaskInfo(const pb::CMDGPTaskLoadInfoResp_3_250& reply);
  void onGetTaskResult(const pb::CMDGPTaskResult_3_252& reply);
  template <class RedPoints>
  void onGetRedPoint(const RedPoints& notice);
  void onGetCDKeyShow(const pb::SUBGPCDKEYSHOW_3_412& notice);

  std::vector<TaskParam> taskList_;
  std::map<GameKindID, int> redPointCount_;
  int reqRewardTaskId_ = kNoTask;
};

}  // namespace parlour
