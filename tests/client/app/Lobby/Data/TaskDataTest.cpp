/*
 * Exercises the task list, its red dots and its rewards for a player who has logged in. Some
 * server messages are handed straight to the client with receive, others are provoked by requests
 * and awaited with player.settle. The outcome is read from TaskData, from GlobalUserItem and from
 * the event lists that heard fills, which have to be set up before the event they are to catch.
 */
#include "DataTest.h"
#include "client/app/Lobby/Data/common.h"
#include "client/config.h"

namespace parlour::test {
namespace {

using testing::ElementsAre;

class TaskDataTest : public DataTest {
 protected:
  static TaskData& data() { return GDataCenter->getTaskData(); }

  static std::vector<int> idsFor(GameKindID kind) {
    return toVector(data().getTaskInfoBy(kind), [](const TaskInfo& task) { return task.wTaskID; });
  }
};

TEST_F(TaskDataTest, TasksAreListedByStatusAndChannelBuildsHideTwo) {
  player.logIn();
  pb::CMDGPTaskLoadInfoResp_3_250 statuses;
  for (const auto& [id, status, kind] :
       {std::tuple{3, 3, 0}, {5, 1, 201}, {7, 2, 201}, {9, 0, 0}, {1, 1, 0}, {14, 0, 201}, {20, 1, 200}}) {
    pb::tagTaskStatus& task = *statuses.add_taskstatus();
    task.set_wtaskid(id);
    task.set_cbtaskstatus(status);
    task.set_wkindid(kind);
  }
  receive(statuses);
  // Status 1 comes first, then 0, with 3 and 2 at the end. Task 9 of kind 0 shows in both games,
  // while 1 and 14 stay out until bQuick is off and the statuses arrive again.
  EXPECT_THAT(idsFor(GameKindID::MJ), ElementsAre(5, 9, 3, 7));
  EXPECT_THAT(idsFor(GameKindID::DDZ), ElementsAre(20, 9, 3));

  GConfig->bQuick = false;
  receive(statuses);
  EXPECT_THAT(idsFor(GameKindID::MJ), ElementsAre(5, 1, 9, 14, 3, 7));
}

TEST_F(TaskDataTest, RedDotsCountTheGameEnteredAndTheLobbyOnceEach) {
  player.logIn();
  pb::DBOGPTaskRedPoint_3_254 dots;
  for (const int task : {2, 3, 4, 999}) dots.add_wtaskids(task);  // the lobby's, two of mahjong, and an unknown one
  const auto& counts = heard(E_LOBBY_TASK_RED_POINT_CHANGED);
  for (const GameKindID kind : {GameKindID::MJ, GameKindID::DDZ, GameKindID::MAIN}) {
    GlobalUserItem->dwGameID = kind;
    receive(dots);
  }
  // Mahjong counts the lobby's task 2 and its own 3 and 4; DDZ has just the lobby's one. In the
  // lobby itself task 2 is not added twice, and 999 counts nowhere.
  EXPECT_THAT(counts, ElementsAre(3, 1, 1));
}

TEST_F(TaskDataTest, AShareCompletesItsTaskWhichPaysOnce) {
  constexpr int kShareTask = 7;
  player.logIn();
  const auto& results = heard(E_LOBBY_TASK_GET_RESULT);
  const std::int64_t gold = GlobalUserItem->lGold;
  GDataCenter->getPlayerData().reqTaskShare();
  data().reqTaskReward(kShareTask);
  // Claimed again before the first answer is awaited: one claim succeeds, the other fails, and the
  // gold rises by 800 once.
  data().reqTaskReward(kShareTask);
  player.settle();

  EXPECT_THAT(toVector(results, [](const TaskResult& result) { return std::pair(result.taskId, result.succeed); }),
              ElementsAre(std::pair(kShareTask, true), std::pair(kShareTask, false)));
  EXPECT_THAT(data().getTaskParam(kShareTask)->rewards().currencyArray, ElementsAre(RewardEntry{6, 800}));
  EXPECT_EQ(GlobalUserItem->lGold, gold + 800);
  EXPECT_EQ(std::ranges::find(data().taskInfo, kShareTask, &TaskInfo::wTaskID)->cbTaskStatus, TaskStatus::Received);
}

}  // namespace
}  // namespace parlour::test
