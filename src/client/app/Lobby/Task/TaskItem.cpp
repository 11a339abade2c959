#include "client/app/Lobby/Task/TaskItem.h"

#include "client/app/DataCenter.h"
#include "client/app/Lobby/Activity/parts.h"
#include "client/app/Lobby/LobbyUtils.h"
#include "client/net/AllGameManager.h"
#include "client/packages/mvc/mvc.h"
#include "client/routes/Activities.h"
#include "client/routes/Rooms.h"

namespace parlour::activities {
namespace {

constexpr double kSecondsBetweenRows = 0.05;
constexpr Size kButtonSize{153, 56};
constexpr Size kStampSize{92, 71};
constexpr float kIconWidth = 60;
constexpr float kAmountFontSize = 32;
constexpr float kRewardGap = 5;
constexpr Color kAmountColor{220, 166, 118};
constexpr Color kGreyed{169, 169, 169};
constexpr Color kGreyedText{125, 125, 125};

enum RoadType { None, ShareView, MatchView, CreateRoomView, Freetable, FishLobby };

void funcShare() { openUI(routes::ShareView); }

void funcUndone() {
  if (AllGameManager->gameControl) {
    showTips(std::string(kNoJumpDuringGame));
    return;
  }
  closeUI(routes::TaskView);
  openUI(routes::MatchView);
}

void jump(int roadType) {
  switch (roadType) {
    case ShareView: return funcShare();
    case MatchView: return funcUndone();
    case CreateRoomView:
      closeUI(routes::TaskView);
      openUI(routes::CreateRoomView, {GlobalUserItem->dwGameID});
      return;
    case Freetable:
      closeUI(routes::TaskView);
      openUI(routes::FreeTableLayer, {GlobalUserItem->dwGameID});
      return;
    case FishLobby: switchUI(routes::GameLobbyLayer, {GameKindID::FISH}); return;
  }
}

}  // namespace

TaskItem::TaskItem(const Node& model) : StaggeredRow(model), model_(model) {
  GDispatcher->subscribe(E_LOBBY_TASK_GET_RESULT, this, &TaskItem::onGetTaskResult);
}

RewardEntry TaskItem::loadAwardInfo(std::int64_t beans, std::int64_t tickets) {
  if (beans != 0) return {toInt(CurrencyType::ZOBEAN), beans};
  return {toInt(CurrencyType::CALLTICKET), tickets};
}

void TaskItem::setData(const TaskRow& row, int index) {
  taskId_ = row.status.wTaskID;
  rewards_ = row.param.rewards();
  setName(fmt::format("task_{}", taskId_));
  fill(index * kSecondsBetweenRows, [this, row] {
    setText("Text_task_name", row.param.szTaskDescribe);
    showRewards();
    setText("Text_finish_info", lobbyText("Text_finish_info", row.status.wTaskProgress, row.param.wTaskObject));
    restoreTemplateLook();
    setByRoadType(row.param.dwRoadType, row.status.cbTaskStatus);
  });
}

void TaskItem::showRewards() {
  strip_->removeAllChildren();
  float x = 0;
  const auto append = [&](Node* part) {
    part->setAnchor({0, 0.5});
    part->setPosition({x, strip_->height() / 2});
    x = part->boundingBox().right();
  };
  const auto show = [&](const ItemRecord& record, std::int64_t amount) {
    Sprite* icon = strip_->add<Sprite>();
    showWithinWidth(icon, record.path, kIconWidth);
    append(icon);
    Text* label = strip_->add<Text>(times(amount));
    label->setFontSize(kAmountFontSize);
    append(label);
    x += kRewardGap;
  };
  for (const auto& [id, num] : rewards_.currencyArray) show(LobbyUtils::getItemInfo(id, 0), num);
  for (const auto& [id, num] : rewards_.propArray) show(LobbyUtils::getItemInfo(0, id), num);
}

void TaskItem::restoreTemplateLook() {
  button_->setImage(findIn<Sprite>(&model_, "Button_func")->image());
  button_->setSize(kButtonSize);
  button_->setTitle("");
  button_->setEnabled(true);
  button_->onTap({});
  label_->setImage("");
  setEnabled(true);
}

void TaskItem::setByRoadType(int roadType, TaskStatus status) {
  button_->setVisible(roadType != None);
  find("Text_processing")->setVisible(roadType == None);
  if (roadType >= ShareView && roadType <= FishLobby) {
    onTap(button_, Sound::Click, [this, roadType, status] {
      if (status == TaskStatus::Unfinished) jump(roadType);
      if (status == TaskStatus::Receivable) funcReceive();
    });
    setByStatus(status);
  }
  if (AllGameManager->gameControl && status == TaskStatus::Unfinished) {
    button_->onTap([] { showFlyTips(kNoJumpDuringGame); });
  }
}

void TaskItem::setByStatus(TaskStatus status) {
  const bool ddz = wearsDDZ();
  switch (status) {
    case TaskStatus::Unfinished:
      button_->setImage(ddz ? "common/commonDDZ/ddz_btnxiao2.png" : "common/common/anniudi_2.png");
      label_->setImage(ddz ? "lobby/Task/ddz_qwc.png" : "common/common/Word_quwancheng.png");
      break;
    case TaskStatus::Receivable:
      button_->setImage(ddz ? "common/commonDDZ/ddz_btnxiao1.png" : "common/common/anniudi_1.png");
      label_->setImage(ddz ? "lobby/Task/ddz_ljl.png" : "common/common/Word_lingjiangli.png");
      break;
    case TaskStatus::Timeout: button_->setTitle(lobbyText("Text_task_status_timeout")); break;
    case TaskStatus::Received:
      button_->setImage("common/common/yilinqu.png");
      button_->setSize(kStampSize);
      label_->setImage("");
      break;
  }
  const bool open = status != TaskStatus::Timeout && status != TaskStatus::Received;
  button_->setEnabled(open);
  setEnabled(open);
}

void TaskItem::setEnabled(bool enabled) {
  for (const char* name : {"Text_task_name", "Text_reward_label", "Text_reward_num", "Text_finish_info"}) {
    find<Text>(name)->setTextColor(enabled ? findIn<Text>(&model_, name)->textColor() : kGreyedText);
  }
  for (Node* picture : std::initializer_list<Node*>{find("Image_icon_reward"), button_, item()})
    picture->setGrey(!enabled);
  find<Sprite>("tagbg")->setImage(enabled ? "lobby/Task/tubiaodi.png" : "lobby/Task/tubiaodi_hui.png");
  find<Sprite>("tag")->setImage(enabled ? "lobby/Task/tubiao_2.png" : "lobby/Task/tubiao_2hui.png");
  setButtonNChildrenEnabled(strip_, enabled);
  for (Node* part : strip_->children()) {
    if (auto* amount = dynamic_cast<Text*>(part)) amount->setTextColor(enabled ? kAmountColor : kGreyed);
  }
}

void TaskItem::funcReceive() const {
  Loading::show();
  GDataCenter->getTaskData().reqTaskReward(taskId_);
}

void TaskItem::onGetTaskResult(const TaskResult& result) {
  // A row that waits to be reused still remembers its last task.
  if (result.taskId != taskId_ || !onStage()) return;
  if (result.succeed) {
    setByStatus(TaskStatus::Received);
    openUI(routes::ObtainRewardsView, rewards_);
    GDataCenter->getPlayerData().reqUpdateResource();
  } else {
    showTips(result.content);
  }
  Loading::hide();
}

}  // namespace parlour::activities
