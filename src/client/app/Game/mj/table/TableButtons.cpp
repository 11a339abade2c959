/*
 * Wires the buttons round the table to the scene, to other views and to the server. The
 * constructor decides once, from the kind of table and the configuration, which of them show; wire
 * finds each by its path and gives it a click sound and an action through onTableTap. The rule
 * list is rebuilt and resized at every opening. Leaving, cancelling a match and the settings read
 * the scene's state at the moment of the tap, since it changes during play.
 */
#include "client/app/Game/mj/table/TableButtons.h"

#include "client/app/DataCenter.h"
#include "client/app/Game/mj/MJGameView.h"
#include "client/extend/ui.h"
#include "client/net/AllGameManager.h"
#include "client/packages/mvc/mvc.h"
#include "client/routes/Activities.h"
#include "client/routes/Lobby.h"
#include "client/routes/Rooms.h"
#include "client/routes/Shop.h"
#include "proto/immediateMatch.pb.h"

namespace parlour::mj {
namespace {

// After a Jiangxi replay too.
void switchToMahjongLobby() { switchUI(routes::GameLobbyLayer, {GameKindID::MJ}); }

// An action that first asks the player whether he means it.
std::function<void()> confirmed(std::string question, std::function<void()> action) {
  return [question = std::move(question), action = std::move(action)] {
    openUI(routes::NoticeView, {.text = question, .buttons = routes::NoticeButtons::OkAndCancel, .onOk = action});
  };
}

constexpr Size kRuleRow{160, 40};
constexpr float kRuleListMargin = 16;  // between the list and the foot of its board

std::unique_ptr<Node> ruleRow(const std::string& rule) {
  constexpr float kMiddle = 101;
  auto row = std::make_unique<Panel>(kRuleRow);
  row->addChild(ui::newTTFLabel({.text = rule,
                                 .size = 22,
                                 .align = Align::Center,
                                 .dimensions = {kRuleRow.width, 0},
                                 .anchor = {0.5, 0.5},
                                 .position = {kMiddle, 20}}));
  row->add<Sprite>("common/common/Line_Green.png")->setPosition({kMiddle, 4});
  return row;
}

}  // namespace

void onTableTap(Widget* button, std::function<void()> action) {
  button->onTap([action = std::move(action)] {
    AudioUtils->playEffect("sound/Game_click.mp3");
    action();
  });
}

// The list's height is read here, before fitRulePanel first changes it, and through ruleNode_,
// which therefore has to stay declared ahead of it.
TableButtons::TableButtons(MJGameView& view)
    : view_(view),
      ruleNode_(view.node->child("Node_rule")),
      ruleListHeight_(ruleNode_->child("ListView_rule")->height()) {
  TableScene* scene = &view.scene;
  const bool live = !scene->isReplay;
  const bool pickup = scene->atPickup();
  wire("Button_rule", !pickup, [this] { showRulePanel(); });
  wire("Button_exit", pickup, [this] { leavePickUpTable(); });
  wire("Button_setting", live, [this] { openSettings(); });
  wire("Button_chat", live, [this, scene] {
    openUI(routes::ChatView, {Handle<GameControl>(scene, view_.lifetime()), scene->chatMsg()});
  });
  wire("Button_Stream", pickup && !scene->isJiangxi(), [scene] { scene->openScoreFlow(); });
  wire("Button_Package", true, [] { openUI(routes::PackageView, {GlobalUserItem->dwGameID}); });
  wire("Button_Recharge", pickup, [] { openUI(routes::RechargeView); });
  wire("Button_Task", live && !GConfig->G_IOSAudit, [] { openUI(routes::TaskView); });
  // For a button in a subpanel, true sets just the button's own flag; whether it is seen still
  // hangs on the panel around it.
  wire("Node_tuoguan/Button_tuoguan", true, [scene] { scene->sendTrusteeMsg(false); });
  wire("Panel_PickUp/Button_Cancel", true, [this] { cancelMatching(); });
  wireReplayControls();

  refreshTaskDot();
  GDispatcher->subscribe(E_LOBBY_TASK_RED_POINT_CHANGED, &view, [this] { refreshTaskDot(); });
}

void TableButtons::wire(std::string_view path, bool shown, std::function<void()> action) {
  auto* button = view_.node->child<Widget>(path);
  button->setVisible(shown);
  onTableTap(button, std::move(action));
}

void TableButtons::wireReplayControls() {
  view_.node->child("Node_replay")->setVisible(view_.scene.isReplay);
  wire("Node_replay/btn_1", true, [this] { view_.scene.speed = 1; });
  wire("Node_replay/btn_2", true, [this] { togglePause(); });
  wire("Node_replay/btn_3", true, [this] { view_.scene.speed = 0.5; });
  wire("Node_replay/btn_4", true, [] {
    switchToMahjongLobby();
    openUI(routes::BattleRecordView);
  });
}

void TableButtons::togglePause() {
  TableScene& scene = view_.scene;
  scene.isPlay = !scene.isPlay;
  view_.node->child<Sprite>("Node_replay/btn_2")
      ->setImage(scene.isPlay ? "common/common/Replay_Pause.png" : "common/common/Replay_Start.png");
  // Pausing merely clears isPlay; going on takes a fresh call to gameReplay.
  if (scene.isPlay) scene.gameReplay();
}

void TableButtons::refreshTaskDot() {
  const int count = GDataCenter->getTaskData().getRedPointCount();
  Node* dot = view_.node->child("Button_Task/dot");
  dot->setVisible(count > 0);
  dot->child<Label>("num")->setText(std::to_string(count));
}

void TableButtons::showRulePanel() {
  if (ruleNode_->visible() || view_.scene.atPickup()) return hideRulePanel();
  ruleNode_->setVisible(true);
  auto* list = ruleNode_->child<ListView>("ListView_rule");
  list->removeAllItems();
  for (const std::string& rule : view_.scene.getRuleTable()) list->pushItem(ruleRow(rule));
  fitRulePanel(*list);
}

// The list grows down from its title until every rule shows whole, as far as the foot of the screen; only a longer
// list scrolls. It keeps the layout's height for a shorter one. The board grows with it, since only a touch off the
// board closes the list.
void TableButtons::fitRulePanel(ListView& list) {
  Node* board = ruleNode_->child("rule_bg");
  // The list's y is its lower edge, so top is the edge that stays put.
  const float top = list.y() + list.height();
  // The foot of the screen as seen from ruleNode_, plus the margin: with the node at y 300 it is
  // -284.
  const float lowest = kRuleListMargin - ruleNode_->y();
  const float needed = kRuleRow.height * static_cast<float>(list.itemCount());
  const float height = std::max(ruleListHeight_, std::min(needed, top - lowest));
  // Measured against the present height, not the layout's, so it is 0 when as many rules are shown
  // again and negative when a shorter list follows a longer one. From 8 rules to 6, with room for
  // both and a lower layout height, it is 240 - 320 = -80, and the board shrinks too.
  const float grown = height - list.height();
  list.setSize({list.width(), height});
  list.setY(list.y() - grown);
  board->setSize({board->width(), board->height() + grown});
  board->setY(board->y() - grown);
}

// The board and the button that opened it take their own touches: on the board one scrolls the list, and the button
// closes it.
void TableButtons::hideRulePanelUnlessOn(Vec2 touch) {
  // If the button were not exempt, a touch on it would close the list here and its tap would open
  // it again.
  for (const Node* own : {ruleNode_->child("rule_bg"), view_.node->child("Button_rule")}) {
    if (own->worldBounds().contains(touch)) return;
  }
  hideRulePanel();
}

void TableButtons::leavePickUpTable() {
  TableScene& scene = view_.scene;
  // bStart alone isn't enough: a seat status other than None, a visible pick or start button, or
  // the pickup panel lets the player leave.
  const bool playing = scene.bStart && scene.player[kBottom]->status() == SeatStatus::None &&
                       !scene.RePickBtn->visible() && !scene.StartGameBtn->visible() && !view_.isVisiblePickUp();
  if (playing) return showFlyTips("游戏进行中，不能退出哦!");

  scene.leaveGame = true;
  // An unknown status counts as between hands, so the connection is dropped at once. In any other
  // phase an exit message is sent and the method ends before the disconnect.
  if (scene.gameStatus.value_or(phase::kHandOver) != phase::kHandOver) return scene.sendExitMsg(true);
  AllGameManager->disconnect();
  switchUI(routes::FreeTableLayer, {GlobalUserItem->dwGameID});
}

void TableButtons::cancelMatching() {
  AllGameManager->send(pb::CMDGRLEAVEMATCH_10_5());
  view_.hidePickUpPanel();
  if (!view_.scene.RePickBtn->visible()) view_.scene.StartGameBtn->setVisible(true);
}

void TableButtons::openSettings() {
  const auto settings = openUI(routes::SettingView);
  if (!settings) return;
  TableScene* scene = &view_.scene;
  const int myChair = AllGameManager->GetMeChairID();
  const bool beforeFirstHand = scene->gameStatus == phase::kWaiting && !scene->bStart;
  if (scene->isReplay) {
    settings->initOutButton("返回大厅", confirmed("确定返回大厅？", switchToMahjongLobby));
  } else if (scene->atMatch() || scene->atPickup()) {
    // Matches and pickup tables get an empty caption and an action that does nothing, whatever the
    // phase, as this case comes before the two below.
    settings->initOutButton("", [] {});
  } else if (beforeFirstHand && scene->wBankerUser.value_or(myChair) == myChair) {
    // With no banker known, value_or makes the player count as the banker, so before the first
    // hand he is offered the exit and not the dismissal.
    settings->initOutButton("返回大厅",
                            confirmed("是否要退出房间？", guarded(&view_, [scene] { scene->sendExitMsg(); })));
  } else {
    settings->initOutButton("解散房间",
                            confirmed("确定申请解散房间？", guarded(&view_, [scene] { scene->sendDismissMsg(); })));
  }
}

}  // namespace parlour::mj
