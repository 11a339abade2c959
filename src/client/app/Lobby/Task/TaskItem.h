#pragma once

#include "client/app/Lobby/Activity/StaggeredRow.h"
#include "client/app/Lobby/Data/TaskData.h"
#include "engine/widgets/Button.h"

namespace parlour::activities {

struct TaskRow {
  TaskInfo status;
  TaskParam param;
};

// One task: what it asks, how far the player is, what it pays, and a button that leads to it or claims it.
class TaskItem : public StaggeredRow {
 public:
  explicit TaskItem(const Node& model);

  // `index` counts from 1.
  void setData(const TaskRow& row, int index);

  // Of a task that pays in one of the two: the beans unless there are none, else the tickets.
  static RewardEntry loadAwardInfo(std::int64_t beans, std::int64_t tickets);

 private:
  void showRewards();
  void restoreTemplateLook();
  void setByRoadType(int roadType, TaskStatus status);
  void setByStatus(TaskStatus status);
  void setEnabled(bool enabled);
  void funcReceive() const;
  void onGetTaskResult(const TaskResult& result);

  const Node& model_;
  Button* button_ = find<Button>("Button_func");
  Sprite* label_ = button_->child<Sprite>("Image_text");
  Widget* strip_ = find<Widget>("Panel_Rewards");
  int taskId_ = 0;
  ObtainRewardData rewards_;
};

}  // namespace parlour::activities
