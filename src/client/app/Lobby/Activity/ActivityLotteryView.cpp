/*
 * Runs the lucky wheel and the list of tasks that earn draws. A tap on the button sends a request,
 * the reward event names the slot, the wheel spins to it, and once it stands still the prize pops
 * up and the status is requested again. Each status event redraws the prizes, the count of draws,
 * the button and the tasks. The draw button is switched off with a request and comes back with a
 * status, so paths that end a draw must ask for one.
 */
#include "client/app/DataCenter.h"
#include "client/app/Lobby/Activity/StaggeredRow.h"
#include "client/app/Lobby/Activity/parts.h"
#include "client/app/Lobby/LobbyBase.h"
#include "client/app/Lobby/LobbyUtils.h"
#include "client/net/AllGameManager.h"
#include "client/packages/mvc/mvc.h"
#include "client/routes/Activities.h"
#include "client/routes/Rooms.h"
#include "engine/Log.h"

namespace parlour::activities {
namespace {

// By slot. A wheel that stopped dead centre every time would look rigged.
constexpr std::array kStopAngles{0.f, 313.f, 267.f, 223.f, 180.f, 136.f, 92.f, 46.f};
// Taken from the table of angles, so the slots and their stops cannot drift apart.
constexpr int kSlots = kStopAngles.size();
constexpr float kFullTurn = 360;
constexpr int kTurns = 10;
constexpr double kSpinSeconds = 3;
constexpr double kCountDelay = 0.5;
constexpr Command kDrawnAtTable{14, 4};

constexpr Size kTaskCell{987, 75};
constexpr int kTaskDone = 3;
constexpr int kTaskTexts = 5;
constexpr float kTextOverlap = 2.5;

// A task that earns a draw, as one sentence and a button to the free tables.
class LotteryTaskItem : public StaggeredRow {
 public:
  LotteryTaskItem() : StaggeredRow(*loadLayout("lobby/Activity/LotteryTaskItem.layout")->child("item"), 0) {}

  void setData(const LotteryTask& task, int row) {
    // The delay grows with the row: row 1 passes 0.12, row 5 passes 0.2. The task is captured by
    // value, so the filling does not lean on the caller's record.
    fill(0.1 + 0.02 * row, [this, task] {
      showButton(task.TaskStatus == kTaskDone);
      setText("Text_2", lobbyText("Text_finish_info", task.TaskProgress, task.TaskObject));
      doLayout();
    });
  }

 private:
  void showButton(bool done) {
    Sprite* button = find<Sprite>("Image_btn");
    button->setImage(done ? "lobby/Activity/yiwancheng.png" : "common/common/button_yellow_1.png", Sizing::Natural);
    button->child("Image_text")->setVisible(!done);
    // A row filled earlier with an open task would otherwise keep its jump to the free tables.
    if (done) return removeTouch(button);
    onPress(button, Sound::Click, [] {
      // During a game the tap gives just a tip, and the player stays at his table.
      if (AllGameManager->gameControl) return showFlyTips(kNoJumpDuringGame);
      switchUI(routes::FreeTableLayer, {GlobalUserItem->dwGameID});
    });
  }

  // Strings the texts into one sentence, each starting 2.5 before the right edge of the one
  // before: an edge at 120 puts the next at 117.5. It must run from left to right and after the
  // texts are set, as it measures them.
  void doLayout() {
    for (int number = 2; number <= kTaskTexts; ++number) {
      const float end = find(fmt::format("Text_{}", number - 1))->boundingBox().right();
      find(fmt::format("Text_{}", number))->setX(end - kTextOverlap);
    }
  }
};

// The lucky wheel. The server picks the slot; the wheel only turns to it.
class ActivityLotteryView : public LobbyBase {
 public:
  explicit ActivityLotteryView(const routes::LotteryArgs& args)
      : LobbyBase("lobby/Activity/ActivityLotteryView.layout"), bSend14_4_(args.atTable) {
    closeOnTap("Button_close");
    initTurnTable();
    initActivityTime();
    GDispatcher->subscribe(E_ACTIVITY_LOTTERY_CHANGED, this, &ActivityLotteryView::onGetStatus);
    GDispatcher->subscribe(E_ACTIVITY_GET_LOTTERY_REWARD, this, &ActivityLotteryView::onGetReward);
    activities_.reqLotteryStatus();
    drawsLeft_->setVisible(false);
    description_->setVisible(false);
    find<Armature>("Armature_Lottery")->play("daiji", true);
    showEffects(false);
  }

  void onEnter() override { show(); }

 private:
  void initTurnTable() {
    // Parameters already loaded are drawn at once. Otherwise they are requested, and the prizes
    // appear with a later status event.
    if (activities_.getLotteryParam()) return refreshTurnTable();
    activities_.reqActivityParam();
    activities_.reqLotteryStatus();
  }

  void initActivityTime() {
    const auto& param = activities_.getLotteryParam();
    // Without parameters the line keeps the text of the layout.
    if (!param) return;
    const auto date = [](std::int64_t time) { return Utils::formatTime("%Y.%m.%d", time); };
    setText("Text_activity_time", fmt::format("活动时间：{}—{}", date(param->startTime), date(param->endTime)));
  }

  RewardEntry prizeOf(int slot) const {
    const auto& param = activities_.getLotteryParam();
    if (!param) return {};
    // Slots count from 1, the lists from 0.
    return {static_cast<int>(valueAt(param->propType, slot - 1)), valueAt(param->propQuantity, slot - 1)};
  }

  void refreshTurnTable() {
    const auto& param = activities_.getLotteryParam();
    for (int slot = 1; param && slot <= kSlots; ++slot) {
      const RewardEntry prize = prizeOf(slot);
      Sprite* picture = find<Sprite>(fmt::format("Image_prop_{}", slot));
      picture->setImage(LobbyUtils::getCurrencyRes(static_cast<CurrencyType>(prize.id), prize.num), Sizing::Natural);
      picture->setVisible(true);
      Label* amount = find<Label>(fmt::format("Text_prop_{}", slot));
      // A slot beyond the list of quantities shows a bare "x".
      amount->setText(hasIndex(param->propQuantity, slot - 1) ? times(prize.num) : "x");
      amount->setVisible(true);
    }
  }

  void onGetStatus() {
    const LotteryStatus status = activities_.getLotteryStatus().value_or(LotteryStatus());
    // The parameters may have arrived since the view was opened, so the prizes are drawn again.
    refreshTurnTable();
    description_->setText(fmt::format(fmt::runtime(descriptionPattern_), status.totalTime));
    description_->setVisible(true);
    showDrawsLeft(status.leftTime);
    // Just the first status sets the wheel; a later one would jerk it away from where a draw has
    // stopped. Position 3 gives -45 * 2 = -90 degrees.
    if (std::exchange(needResetArrow_, false)) {
      wheel_->setRotation(-kFullTurn / kSlots * (static_cast<float>(status.lotteryPosition) - 1));
    }
    refreshLotteryBtn(status.leftTime);
    onTaskChanged(status.taskList);
  }

  void showDrawsLeft(int draws) {
    // Drops a pop left over from an earlier status, and the scale it may have been cut off at.
    drawsLeft_->stopAllActions();
    drawsLeft_->setScale(1);
    drawsLeft_->setText(std::to_string(draws));
    // A count of zero shows at once. Any other stays hidden for half a second and then pops up.
    drawsLeft_->setVisible(draws <= 0);
    if (draws > 0) drawsLeft_->after(kCountDelay, [this] { elasticPop(drawsLeft_); });
  }

  void refreshLotteryBtn(int draws) {
    setButtonNChildrenEnabled(drawButton_, draws > 0);
    drawButton_->onTap([this] { reqDraw(); });
  }

  void reqDraw() {
    // Stays off until refreshLotteryBtn runs with the next status, so one tap sends one request.
    drawButton_->setEnabled(false);
    showEffects(false);
    activities_.reqLotteryReward();
    // Opened from a table, the view also reports the draw there and counts it off the table's own
    // button. This happens on sending, before the result is known.
    if (!bSend14_4_) return;
    AllGameManager->send(kDrawnAtTable);
    if (AllGameManager->gameControl) AllGameManager->gameControl->useZhuanPan();
  }

  void onGetReward(const ActivityReward& result) {
    // Slots start at 1, so 0 marks a draw that failed.
    const int slot = result.succeed ? Json::parse(result.content).value_or(Json())["ArrowPosition"].int32() : 0;
    if (slot < 1 || slot > kSlots) {
      if (result.succeed) logWarning("A draw of the wheel names no slot: {}", loggable(result.content));
      // The wheel does not turn in this case, so onStopped will not ask for the status; it is
      // requested here to bring the button back.
      return activities_.reqLotteryStatus();
    }
    runTurnTable(slot);
  }

  void runTurnTable(int slot) {
    const float angle = wheel_->rotation();
    wheel_->stopAllActions();
    // Brings the angle into 0 to 360 without a visible change: -90 becomes 270, and 3913 becomes
    // 313. The target below is an absolute angle, so without this a second draw would start near
    // its end and hardly turn.
    wheel_->setRotation(angle - kFullTurn * std::floor(angle / kFullTurn));
    const auto whirr = AudioUtils->playLuckyLottery();
    const auto stop = [this, whirr, slot] {
      AudioUtils->stopSound(whirr);
      onStopped(slot);
    };
    // Ten full turns plus the slot's own stop: slot 2 ends at 3600 + 313 = 3913.
    const float target = kFullTurn * kTurns + valueAt(kStopAngles, slot - 1);
    wheel_->runAction(act::sequence({act::rotateTo(kSpinSeconds, target, ease::expoInOut), act::call(stop)}));
  }

  void onStopped(int slot) {
    AudioUtils->playLuckyLotteryPointer();
    // The effect is turned to the angle at which the wheel stopped.
    find("Armature_Lottery_xuanz")->setRotation(wheel_->rotation());
    showEffects(true);
    // Brings the new count and tasks, and with them the button for the next draw.
    activities_.reqLotteryStatus();
    // A prize without an id, as prizeOf gives when there are no parameters, opens no popup.
    if (const RewardEntry prize = prizeOf(slot); prize.id != 0) {
      AudioUtils->playGetReward2();
      openUI(routes::ObtainRewardsView, {.currencyArray = {prize}});
    }
  }

  void showEffects(bool shown) {
    for (const char* effect : {"Armature_Lottery_xuanz", "Armature_Lottery_zhongj"}) find(effect)->setVisible(shown);
  }

  void onTaskChanged(std::vector<LotteryTask> tasks) {
    // Stored before the reload, because the table's callbacks read their rows from tasks_.
    tasks_ = std::move(tasks);
    if (!table_) {
      const auto fill = [this](Node& cell, int index) {
        rowOf<LotteryTaskItem>(cell).setData(valueAt(tasks_, index), index + 1);
      };
      table_ = addTable(find("Panel_content"), {kTaskCell, [this] { return static_cast<int>(tasks_.size()); }, fill});
    }
    table_->reload();
  }

  ActivityData& activities_ = GDataCenter->getActivityData();
  bool bSend14_4_;
  bool needResetArrow_ = true;
  Node* wheel_ = find("lucky_turntable");
  Widget* drawButton_ = find<Widget>("Button_lottery");
  Label* drawsLeft_ = find<Label>("Text_leftTime_number");
  Label* description_ = find<Label>("Text_activity_describe");
  // Keeps the layout's text as the pattern before the first status overwrites the label. It has to
  // be declared after description_, which it reads.
  const std::string descriptionPattern_ = description_->text();
  std::vector<LotteryTask> tasks_;
  TableView* table_ = nullptr;
};

const RegisterView<ActivityLotteryView> registration(routes::ActivityLotteryView);

}  // namespace
}  // namespace parlour::activities
