#include "client/app/Game/mj/scene/MahjongScene.h"

#include <fmt/core.h>

#include "client/app/Common/msg.h"
#include "client/app/Game/mj/scene/Decode.h"
#include "client/app/help/WidgetUtils.h"
#include "client/net/LoginNetManager.h"
#include "client/net/Records.h"
#include "client/packages/mvc/mvc.h"
#include "client/routes/Common.h"
#include "proto/GameServerProtobuf.pb.h"
#include "proto/Mahjong.pb.h"
#include "proto/PersonalTable.pb.h"
#include "proto/gameUserCmd.pb.h"

namespace parlour::mj {
namespace {

constexpr const char* kSheets[] = {"game/mj/MJPicPlist.plist", "common/chat/ChatViewPlist.plist",
                                   "common/common/CommonPlist.plist", "game/mj/touxiang/touxiangeffect.plist"};
constexpr int kSeatOrder = 10;
constexpr int kPhrase = 1, kExpression = 2;

// What moves out to the edges of a wide screen. The fee tip goes twice as far.
constexpr const char* kAtLeftEdge[] = {"Button_exit", "Button_rule", "Button_Reward0", "Button_Reward1",
                                       "Node_warfare"};
constexpr const char* kAtRightEdge[] = {"Button_Task",     "Button_setting", "Button_chat",    "Bg_TimeSignal",
                                        "Button_Stream",   "Button_HuHelp",  "Button_Package", "ArmatureNode",
                                        "Button_ZhuanPan", "Panel_Tips",     "Panel_Tips"};
constexpr float kNotchMargin = 50;

void shift(Node* node, float distance) {
  if (node) node->setX(node->x() + distance);
}

}  // namespace

MahjongScene::MahjongScene(const TableTraits& gameTraits, GameKindID gameKind, const routes::TableArgs& args)
    : ViewBase(gameTraits.layout), traits(gameTraits), root(layout()->child("Panel_root")) {
  kind = gameKind;
  isReplay = args.replay != nullptr;
  if (isReplay) replay_.emplace(*this, args.replay);
  gameStatus = phase::kWaiting;
  bFinish = 0;
}

void MahjongScene::onCreate() {
  for (const char* sheet : kSheets) stage().resources().loadSheet(sheet);
  root->setClipping(false);
  gameView = add<MJGameView>(*this, layout());
  for (const int seat : kSeats) {
    Node* panel = root->child(fmt::format("player_{}", seat));
    panel->setZOrder(kSeatOrder);
    player[seat] = std::make_unique<MJPlayerNode>(*this, panel, seat);
  }
  gameView->clearView();

  waitLayer = updateSubView("Node_waitLayer");
  waitOther = updateSubView("Node_waitOther");
  waitingRoom_.emplace(*this, waitLayer.get());
  matchPanels_.emplace(*this, updateSubView("Node_matchEnd"));
  pickUp_.emplace(*this);
  if (atPickup()) {
    const UserRecord& me = *GlobalUserItem;
    player[kBottom]->setInfo(
        {.dwUserID = me.dwUserID, .szNickName = me.szNickName, .szThirdPartyUrl = me.szThirdPartyUrl}, me.lGold);
  }
  every(1, [this] { tick(); });
  doshipei();
  AllGameManager->heartTime = LoginNetManager->heartTime = Link::getCurTimestamp();
}

// One of the panels that cover the table: centred, and hidden until it is needed.
Node* MahjongScene::updateSubView(std::string_view name) {
  Node* panel = layout()->child(name);
  scalefanchild(panel);
  panel->setPosition({kDesignSize.width / 2, stage().size().height / 2});
  if (Node* backdrop = panel->findChild("layer")) backdrop->setScale(WidgetUtils::factors().cover());
  panel->setVisible(false);
  return panel;
}

void MahjongScene::doshipei() {
  scalefanchild(root);
  const float spare = (stage().size().width - kDesignSize.width) / 2;
  if (spare <= 0) return;
  shift(waitLayer->child("Panel_root/Button_exit"), -spare);
  for (const char* name : kAtLeftEdge) shift(root->findChild(name), -spare);
  for (const char* name : kAtRightEdge) shift(root->findChild(name), spare - kNotchMargin);
}

void MahjongScene::onEnter() {
  if (isReplay) {
    sceneReplay();
    gameReplay();
    root->child("Bg_TimeSignal")->setVisible(false);
  } else if (!atMatch() && !std::exchange(AllGameManager->bSend100_1, true)) {
    AllGameManager->sendGameOption();
  }
  AudioUtils->playMusic(kLobbyMusic);
}

void MahjongScene::onDestroy() {
  GameSession& session = *AllGameManager;
  session.gameControl.reset();
  if (!bNextMatch) session.ToTaiinfo.clear();
  session._10_19.reset();
  session._10_22.reset();
}

void MahjongScene::tick() {
  HuHints& hints = gameView->hints;
  hints.HuHelpBtn->setVisible(bStart && gameView->curPlayer != kBottom && hints.KeHuData.has_value());
  if (bStart) {
    hints.hideTingCards();
    matchPanels_->hide();
  }
  pickUp_->refresh();
}

// Each row of the tables says what its message does to the seats held from a snapshot, and the held seats go before
// a message that may change a seat. A message that the table does not know leaves them to be laid.
void MahjongScene::handleMsg(const std::string& name, const NetMessage& message) {
  // The texts of the table, and what speaks of the player alone: the offer in his turn, the word to wait, his flow.
  static const SeatTable<MahjongScene> kRoutes{
      {Seats::Kept,
       {&MahjongScene::onRoomInfo, &MahjongScene::onSystemText, &MahjongScene::onChat, &MahjongScene::onOwnTurnOffer,
        &MahjongScene::onActionWait, &MahjongScene::onFlowRecord}},
  };
  Loading::hide();
  const BeforeRow before = [this](Seats effect) {
    if (effect == Seats::MayChange) handMovedOn();
  };
  if (kRoutes.route(*this, name, message, before) || vote_.route(name, message, before)) return;
  if (!routePlay(name, message, before) && !money_.route(name, message, before)) {
    matchPanels_->route(name, message, before);
  }
}

void MahjongScene::onRoomInfo(const pb::CMDGRPersonalTableTip_210_9& tip) {
  roomInfo = recordOf(tip);
  if (roomInfo->dwPlayCount == 0) waitingRoom_->showNumber(roomInfo->szServerID);
}

void MahjongScene::onSystemText(const pb::CMDCMSystemMessage_100_200& text) {
  afterOpening([text] {
    if (text.wtype() != MSG_TYPE::SMT_EJECT) return showFlyTips(text.szstring());
    showTips(text.szstring());
  });
}

void MahjongScene::onChat(const pb::CMDGRSUserChat_3_201& chat) {
  const auto phrases = chatMsg();
  const auto phrase = phrases.find(saturatedCast<int>(chat.dwchatcolor()));
  for (const auto& seat : player) {
    if (!seat->info || seat->info->dwUserID != chat.dwsenduserid()) continue;
    if (chat.wchatlength() == kExpression) seat->showBQ(chat.dwchatcolor());
    if (chat.wchatlength() != kPhrase || phrase == phrases.end()) continue;
    seat->showMsg(phrase->second);
    gameView->say(fmt::format("Quick_{}", phrase->first));
  }
}

int MahjongScene::myChairID() const { return isReplay ? replay_->viewerChair() : AllGameManager->GetMeChairID(); }

int MahjongScene::SwitchViewChairID(int chair) const {
  if (chair < 0 || chair >= PLAYER_COUNT_) return kNoSeat;
  // The table does not turn when the player stands up from a finished room to look at its results.
  const auto& me = player[kBottom]->info;
  const int own = myChairID() == zq::INVALID_CHAIR && me ? me->wChairID : myChairID();
  const int seat = kBottom + static_cast<int>(zq::mod(std::int64_t{chair} - own, PLAYER_COUNT_));
  // The last of three sits on the left, and the other of two opposite.
  return seat == PLAYER_COUNT_ && seat < kLeft ? seat + 1 : seat;
}

std::uint32_t MahjongScene::userIdAtSeat(int seat) const {
  return isSeat(seat) && player[seat]->info ? player[seat]->info->dwUserID : 0;
}

TableUser MahjongScene::userAt(int chair) const {
  return AllGameManager->getTableUserItem(AllGameManager->GetTableID(), chair);
}

void MahjongScene::onEventUserEnter(int chair, const TableUser& user) {
  waitingRoom_->onEnter(*user);
  if (MJPlayerNode* seat = playerAt(chair)) seat->setInfo(*user, user->lUserTmpScore.value_or(user->lScore));
  layLateSeat(chair);
}

void MahjongScene::onEventUserStatus(int chair, const TableUser& user) {
  const int status = user->cbUserStatus;
  if (status == zq::US_SIT && (atMatch() || atPickup())) return;
  const bool waiting = waitLayer->visible();
  const bool ready = status == zq::US_READY;
  if (waiting || !isJiangxi()) {
    user->lUserTmpScore = user->lUserTmpScore.value_or(user->lScore);
    onEventUserEnter(chair, user);
  }
  if (waiting) return waitingRoom_->setReady(chair, ready);
  layLateSeat(chair);

  MJPlayerNode* seat = playerAt(chair);
  if (!seat) return;
  if (seat->lPos == kBottom && ready) {
    closeUI(traits.settlement);
    gameView->hints.KeHuData.reset();
  }
  seat->setReadyStatus(ready);
  seat->isOffLine(status == zq::US_OFFLINE);
  const bool inHand = gameStatus > phase::kWaiting && gameStatus < phase::kHandOver;
  if (atPickup() && inHand && status <= zq::US_FREE) markLeft(*seat, true);
}

void MahjongScene::onEventUserLeave(int chair) {
  if (gameStatus == phase::kWaiting) return waitingRoom_->onLeave(chair);
  if (MJPlayerNode* seat = playerAt(chair)) markLeft(*seat, isJiangxi());
}

// The session reports users of every table by their chair there, so the seat waits for a user of this table.
void MahjongScene::layLateSeat(int chair) {
  if (!bStart || !userAt(chair)) return;
  const auto late = lateSeats_.extract(chair);
  if (!late) return;
  late.mapped().lay();
  if (const auto discard = late.mapped().pointedDiscard) pointAtDiscard(chair, *discard);
}

void MahjongScene::markLeft(MJPlayerNode& seat, bool offerAnotherTable) {
  seat.setUserStatus(SeatStatus::Left);
  if (offerAnotherTable && seat.lPos == kBottom) RePickBtn->setVisible(true);
}

// The session clears the table when the link comes back, and so does a snapshot. Neither must take away a hand that
// has just ended while the player has yet to leave its results: nothing of it has changed meanwhile.
void MahjongScene::clearView() {
  if (!resultOnShow_) clearTable();
}

void MahjongScene::clearTable() {
  resultOnShow_ = false;
  handMovedOn();
  gameView->clearView();
  for (const auto& seat : player) {
    seat->setZhuangStatus(false);
    seat->setQueIcon(MJPlayerNode::kNoSuit);
    seat->isTuoGuan(false);
    seat->setUserStatus(SeatStatus::None);
    seat->setReadyStatus(false);
    seat->setHuanStatus(Progress::Hidden);
    seat->setQueStatus(Progress::Hidden);
  }
}

void MahjongScene::hideOtherPlayer() {
  for (const int seat : {kRight, kTop, kLeft}) player[seat]->setExist(false);
}

void MahjongScene::showPickUpPanel() {
  // Looking for another table leaves the results of the last hand behind.
  if (resultOnShow_) clearTable();
  gameView->showPickUpPanel();
  pickUp_->hideSeekButtons();
}

void MahjongScene::showWheelInResult(const WheelCounter& counter) {
  if (const auto result = operationsOf<WheelInResult>(UIManager->getUI(traits.pickUpResult))) {
    result->updateZhuanPanNum(counter);
  }
}

void MahjongScene::sendReadyMsg() { msg::sendReady(); }

void MahjongScene::sendDismissMsg() { msg::sendDismiss(); }

void MahjongScene::sendExitMsg(bool force) {
  const std::uint32_t owner = roomInfo ? roomInfo->dwTableOwnerUserID : 0;
  if (!force || owner == GlobalUserItem->dwUserID) return msg::sendExit(owner, myChairID());
  msg::sendStandUp(myChairID(), true);
  leaveGame = true;
}

void MahjongScene::sceneReplay() {
  configure(replay_->data().sGameconfig);
  AllGameManager->_wChairID = myChairID();
  const auto& chairs = replay_->data().sChairList;
  for (int chair = 0; chair < countWithin(chairs, PLAYER_COUNT_); ++chair) playerAt(chair)->setInfo(chairs[chair]);
}

void MahjongScene::gameReplay() {
  if (replay_) replay_->step();
}

}  // namespace parlour::mj
