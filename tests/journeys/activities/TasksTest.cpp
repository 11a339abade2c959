#include "client/app/DataCenter.h"
#include "client/routes/Lobby.h"
#include "client/routes/Rooms.h"
#include "journeys/activities/ServicesJourney.h"
#include "proto/Login.pb.h"
#include "standin/areas/Tasks.h"
#include "standin/games/Deeds.h"
#include "support/RoomsGround.h"

namespace parlour::test {
namespace {

using Tasks = ServicesJourney;

TEST_F(Tasks, ThePlayerSharesClaimsAndJumpsToTheFishingLobby) {
  player.logIn();
  player.tap("Button_Task");
  // The same button shares first and claims once the share has been made, so the list is opened
  // again between the two taps.
  player.tap("task_7/Button_func");
  player.tap("Image_wechat");
  closeUI(routes::ShareView);
  player.tap("Button_back");

  player.tap("Button_Task");
  player.tap("task_7/Button_func");
  collect("x800");
  expectGoldGained(800);
  player.drag("Panel_content", {0, 150}, 1);
  player.tap("task_8/Button_func");
  EXPECT_EQ(GlobalUserItem->dwGameID, GameKindID::FISH);
  // The jump must close the task window as well: the lobby is the one view left open.
  EXPECT_THAT(UIManager->openPaths(), testing::ElementsAre(routes::GameLobbyLayer.path));
}

TEST_F(Tasks, ARefusedClaimShowsTheServersReasonAndPaysNothing) {
  player.logIn();
  player.tap("Button_Task");
  player.wait(1);
  // The task expires on the server after the client has loaded its list. The row still offers the
  // claim, and the refusal comes from the server.
  std::ranges::find(standin.area<standin::Tasks>().tasks, 2, &standin::Tasks::Task::id)->expired = true;
  player.tap("task_2/Button_func");
  acknowledge("任务尚未完成");
  expectGoldGained(0);
}

TEST_F(Tasks, AReusedRowKeepsNothingOfItsLastTask) {
  using enum standin::Tasks::Deed;
  using Road = standin::Tasks::Road;
  auto& tasks = standin.area<standin::Tasks>().tasks;
  tasks = {{2, 0, "过期任务", Catch, 1, Road::Match, {}, 0, 24, true}, {3, 0, "未知去处", Catch, 1, Road{9}, {}}};
  player.logIn();
  // A copy, because pop_back destroys the element. The first list then shows the expired task
  // alone, and the second puts this one in its place, where a leftover label or grey picture would
  // show.
  const auto unknown = tasks.back();
  tasks.pop_back();
  player.tap("Button_Task");
  player.wait(1);
  EXPECT_TRUE(player.sees("已过期"));

  tasks = {unknown, {99, 0, "没有定义", Catch, 1, Road::Match, {}}};
  GDataCenter->getTaskData().reqTaskInfo();
  player.settle();
  EXPECT_FALSE(player.sees("已过期"));
  EXPECT_FALSE(player.find("task_3/item")->grey());
  // Task 99 has no definition in the client and must get no row. Task 3 has one but an unknown
  // destination, so its button leaves the task window open.
  EXPECT_FALSE(player.seesNode("task_99"));
  player.tap("task_3/Button_func");
  EXPECT_EQ(UIManager->openPaths().back(), routes::TaskView.path);
}

TEST_F(Tasks, EachJumpLeadsToItsScreenButNoneAwayFromATable) {
  player.logIn();
  for (const auto& [task, path] : {std::pair{"task_5", routes::MatchView.path},
                                   {"task_6", routes::CreateRoomView.path},
                                   {"task_3", routes::FreeTableLayer.path}}) {
    openUI(routes::TaskView);
    player.tap(std::string(task) + "/Button_func");
    EXPECT_THAT(UIManager->openPaths(), testing::ElementsAre(routes::GameLobbyLayer.path, path));
    UIManager->closeUI(path);
  }

  UIManager->substitute(ViewType::of<BareTable>(routes::MJGameScene));
  AllGameManager->openTableScene();
  openUI(routes::TaskView);
  player.tap("task_3/Button_func");
  EXPECT_TRUE(player.sees("游戏进行中，暂不可以跳转"));
  // At a table only the jumps are barred; a claim still pays.
  player.tap("task_2/Button_func");
  collect("x500");
}

TEST_F(Tasks, TheGiftCodeTabAppearsWithItsWindowAndEachCodePaysOnce) {
  setScreenSize({2400, 1080});
  standin.area<standin::Tasks>().offersGiftCodes = false;
  player.logIn();
  player.tap("Button_Task");
  player.wait(1);
  EXPECT_FALSE(player.seesNode("Image_tab_2"));
  pb::SUBGPCDKEYSHOW_3_412 window;
  window.set_bisshow(true);
  // A window of 86400 seconds, one day, gives the two neighbouring dates in the text below.
  window.set_dwstarttime(standin.now());
  window.set_dwendtime(standin.now() + 86400);
  standin.login.push(window);
  player.tap("Image_tab_2");
  EXPECT_TRUE(player.sees("2024-05-15 ~ 2024-05-16"));
  EXPECT_FALSE(player.seesNode("task_2"));

  // The first two codes are turned down without a request, so two requests are counted for four
  // attempts. The field keeps a malformed code for correction and is emptied once the server has
  // answered, even with a refusal.
  const struct {
    const char *code, *answer, *left;
  } attempts[] = {{"", "您还没有输入活动兑换码", ""},
                  {"一二三四五六七八", "请输入正确的活动兑换码", "一二三四五六七八"},
                  {"QINGHE88", "兑换成功", ""},
                  {"QINGHE88", "已经兑换过", ""}};
  for (const auto& [code, answer, left] : attempts) {
    player.type("EditBox_code", code);
    player.tap("Image_Exchange");
    acknowledge(answer);
    EXPECT_EQ(player.textOf("EditBox_code"), left);
  }
  EXPECT_EQ(standin.http.count("gift-pack-code/use-gift-pack"), 2);
  expectGoldGained(8888);
  player.tap("Image_tab_1");
  EXPECT_TRUE(player.seesNode("task_2"));
}

// The counter is a prize of the Dou Di Zhu lobby's tasks alone. Its rewards popup names it, and the backpack lists it
// at once: in that lobby, and in the mahjong lobby under 斗地主, a filter that only a build of every login offers.
TEST_F(Tasks, ACounterWonInTheCardLobbyIsInTheBackpackAtOnce) {
  set("bQuick", "false");
  account.props = {{2, 5}};
  account.state<standin::Deeds>().of(standin.today()).games[200].handsByHour.at(9) = 5;  // of Dou Di Zhu, today
  player.logIn();
  switchUI(routes::MainLobbyLayer);
  player.tap("Button_Task");
  player.wait(1);
  EXPECT_FALSE(player.seesNode("task_10"));
  player.tap("Button_back");

  player.tap("Button_DDZ");
  player.tap("Button_Task");
  player.tap("task_10/Button_func");
  player.waitForView(routes::ObtainRewardsView, 5);
  EXPECT_TRUE(player.sees("记牌器"));
  collect("x1");
  player.tap("Button_back");
  player.tap("Button_More");
  // Whatever its name says, this button opens the backpack. The 5 counters owned before and the 1
  // just won make the 6 shown.
  player.tap("Button_Share");
  player.waitForText("还剩 6 个", 2);
  closeUI(routes::PackageView);

  player.tap("Button_back");
  player.tap("Button_More");
  player.tap("Button_Share");
  EXPECT_FALSE(player.sees("记牌器"));
  player.tap("Button_DDZ");
  player.waitForText("还剩 6 个", 2);
  EXPECT_TRUE(player.sees("记牌器(个)"));
}
}  // namespace
}  // namespace parlour::test
