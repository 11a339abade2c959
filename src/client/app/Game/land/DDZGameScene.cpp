/*
 * Builds the table's scene, wires its side buttons, seats the players and routes the server's
 * messages to their handlers. Chairs are turned into seats relative to the viewer by seatOf, on
 * which playerAt rests. The value of gameStatus decides whether a player's arrival, change or
 * departure reaches the waiting layer, the seats or neither. A replay takes its viewer, users and
 * rules from replay_, while a live table asks AllGameManager.
 */
#include "client/app/Game/land/DDZGameScene.h"

#include "client/app/Common/CreateConfig.h"
#include "client/app/help/WidgetUtils.h"
#include "client/net/AllGameManager.h"
#include "client/net/MessageTable.h"
#include "proto/GameServerProtobuf.pb.h"
#include "proto/PersonalTable.pb.h"
#include "proto/gameUserCmd.pb.h"
#include "proto/immediateMatch.pb.h"

namespace parlour::land {
namespace {

std::unique_ptr<Node> ruleRow(const std::string& rule) {
  auto row = std::make_unique<Panel>(Size(160, 40));
  auto* text = row->add<Text>(rule, TextStyle{.fontSize = 22, .align = Align::Center});
  text->setSize({160, 0});
  text->setPosition({101, 20});
  row->add<Sprite>("common/common/Line_Green.png")->setPosition({101, 4});
  return row;
}

const RegisterView<DDZGameScene> registration(routes::DDZGameScene);

}  // namespace

DDZGameScene::DDZGameScene(const routes::TableArgs& args)
    : ViewBase("game/land/LandGameLayer.layout"), gameView(rootNode, gameConfig, args.replay != nullptr) {
  waitOther = find("Node_waitOther");
  scalefanchild(waitOther.get());
  waitOther->child("layer")->setScale(WidgetUtils::factors().cover());
  wireSideControls();
  if (!args.replay) return;
  replay_.emplace(*this, *find("Node_replay"), args.replay);
  const GameConfig& rules = args.replay->sGameconfig;
  // The view holds a reference to gameConfig, so values assigned here reach it although it has
  // already been built.
  gameConfig = {rules.wHadPlayCount, rules.wPlayCountRule, rules.wSubGameID, rules.wPlayRule, rules.wMaxFanRule};
}

// The table's picture stays stretched with the screen. All else keeps its shape, and only its places spread out.
Node* DDZGameScene::spreadRoot() {
  // This runs as the initializer of rootNode, before the seats and the view are built from its
  // result. It may use only the base class and members declared before rootNode.
  Node* root = find("Panel_root");
  scalefanchild(root);
  root->setSize(stage().size());
  for (Node* child : root->children()) child->setX(child->x() * scalezhengx());
  return root;
}

void DDZGameScene::wireSideControls() {
  onTap("Button_back", Sound::Click, [] {
    AllGameManager->disconnect();
    switchUI(routes::FreeTableLayer, {GlobalUserItem->dwGameID});
  });
  onTap("Button_RePick", Sound::None, [] {
    AllGameManager->bSendRePick = true;
    msg::sendSitDown();
  });
  onTap("Button_setting", Sound::None, [this] { openSettings(); });
  onTap("Button_chat", Sound::None, [this] { openUI(routes::ChatView, {{this, lifetime()}, chatMsg()}); });
  onTap("Button_rule", Sound::None, [this] { toggleRulePanel(); })->setVisible(!AllGameManager->bPickup);
}

void DDZGameScene::openSettings() const {
  const auto settings = openUI(routes::SettingView);
  if (!settings) return;
  // A replay has no room to dissolve, so its button leads straight to the lobby. At a live table
  // the button first opens a confirmation, which is given the request to send.
  if (isReplay()) return settings->initOutButton("返回大厅", GameSession::switchToLobby);
  settings->initOutButton("解散房间", [] {
    openUI(routes::NoticeView, {"确定申请解散房间？", routes::NoticeButtons::OkAndCancel, msg::sendDismiss});
  });
}

void DDZGameScene::toggleRulePanel() {
  AudioUtils->playEffect("sound/Game_click.mp3");
  Node* panel = find("Node_rule");
  panel->setVisible(!panel->visible() && !AllGameManager->bPickup);
  auto* list = find<ListView>("ListView_rule");
  // The rows are rebuilt at each toggle, so they follow the current gameConfig and do not pile up.
  list->removeAllItems();
  for (const std::string& rule : getRuleTable()) list->pushItem(ruleRow(rule));
}

std::vector<std::string> DDZGameScene::getRuleTable() const {
  std::vector<std::string> rules = CreateConfig200().getRule(gameConfig.wPlayRule);
  rules.insert(rules.begin(),
               {fmt::format("{}局", gameConfig.wHadPlayCount), CreateConfig200().fanName(gameConfig.wMaxFanRule)});
  // Erasing comes last, so that an empty fan name leaves no blank row either. With wHadPlayCount
  // at 8 the first row reads 8局.
  std::erase(rules, "");
  return rules;
}

void DDZGameScene::onEnter() {
  musicAgent.start();
  if (!isReplay()) {
    if (!AllGameManager->bSend100_1) AllGameManager->sendGameOption();
    return;
  }
  // The chairs are filled before the replay starts, since its messages act on seated players. No
  // score is passed here.
  for (int chair = 0; chair < GAME_PLAYER; ++chair) seatUser(chair, getUserItems()[chair], {});
  replay_->gameReplay();
}

void DDZGameScene::onExit() {
  musicAgent.stop();
  AllGameManager->gameControl.reset();
}

void DDZGameScene::handleMsg(const std::string& name, const NetMessage& message) {
  using Scene = DDZGameScene;
  // The table holds member pointers and no scene, so one static copy serves every instance. A new
  // handler has to be listed here to be reached.
  static const MessageTable<Scene> kRoutes{
      &Scene::onSnapshot,     &Scene::gameStart,   &Scene::onCallScore,    &Scene::onQiang,
      &Scene::onBankerInfo,   &Scene::onJiaBei,    &Scene::onOutCard,      &Scene::onPassCard,
      &Scene::onOpenCard,     &Scene::onOpenOffer, &Scene::onRecordCard,   &Scene::onTrustee,
      &Scene::onConclude,     &Scene::onTableTip,  &Scene::onChat,         &Scene::onDismissRequest,
      &Scene::onDismissReply, &Scene::onVoteSync,  &Scene::onRechargeWait, &Scene::onReliefOffer,
      &Scene::onReliefPaid,   &Scene::onDefeated,  &Scene::onGoldChange,   &Scene::handleMatchEndReward};
  kRoutes.route(*this, name, message);
}

int DDZGameScene::myChairID() const { return isReplay() ? replay_->viewerChair() : AllGameManager->GetMeChairID(); }

// A player who has been stood up sees the table from the first chair.
Seat DDZGameScene::seatOf(int chair) const {
  if (!hasIndex(kSeats, chair)) return kNoSeat;
  // Only the choice of the own chair falls back to 0; myChairID itself still returns the invalid
  // number, so comparisons with it do not match a real chair.
  const int own = hasIndex(kSeats, myChairID()) ? myChairID() : 0;
  // Adding GAME_PLAYER keeps the remainder from going negative. With three players and own chair
  // 2, chair 0 gives (0 - 2 + 3) % 3 = 1, the second entry of kSeats.
  return kSeats[(chair - own + GAME_PLAYER) % GAME_PLAYER];
}

// Seats count from 1, so kNoSeat falls outside the array once 1 is taken off, and the result is
// null.
PlayerNode* DDZGameScene::playerAt(int chair) { return elementAt(player, seatOf(chair) - 1); }

std::uint32_t DDZGameScene::userIdAtSeat(int seat) const {
  // The seat is widened before the subtraction, so even the smallest int cannot overflow.
  const PlayerNode* node = elementAt(player, std::int64_t{seat} - 1);
  return node && node->info() ? node->info()->dwUserID : 0;
}

// A live list is fetched again as long as a chair in it is empty. Once full it is kept, which
// preserves the records of players who leave during a hand. The reference is to the member itself,
// so a later call may replace what it shows.
const std::vector<TableUser>& DDZGameScene::getUserItems() {
  if (isReplay()) return userItems = replay_->users();
  if (userItems.empty() || std::ranges::count(userItems, nullptr) > 0) {
    userItems.clear();
    for (int chair = 0; chair < GAME_PLAYER; ++chair) {
      userItems.push_back(AllGameManager->getTableUserItem(AllGameManager->GetTableID(), chair));
    }
  }
  return userItems;
}

void DDZGameScene::seatUser(int chair, const TableUser& user, std::optional<std::int64_t> score) {
  if (!user || !playerAt(chair)) return;
  playerAt(chair)->setInfo(user, score, isReplay());
  const auto& room = AllGameManager->roomInfo;
  // The room's details are taken over when the user being seated is its owner.
  if (room && room->dwTableOwnerUserID == user->dwUserID) roomInfo = room;
}

void DDZGameScene::setStatus(int status) {
  gameStatus = status;
  // Only from the waiting table does standing up lead back to the lobby.
  bFinish = status == kNotStarted ? std::optional(0) : std::nullopt;
}

Handle<WaitLayer> DDZGameScene::openWaitLayer() {
  const Handle<WaitLayer> waiting = openUI(kWaitLayer);
  waitLayer = waiting;
  return waiting;
}

void DDZGameScene::onEventUserEnter(int chair, const TableUser& user) {
  seatUser(chair, user, {});
  // Before the first hand the newcomer must also appear in the waiting layer, which
  // onEventUserStatus updates.
  if (gameStatus == kNotStarted) onEventUserStatus(chair, user);
}

// Before the first hand a change goes to the waiting layer, and after a hand to the ready and
// offline marks of the seat. While a hand runs neither is touched.
void DDZGameScene::onEventUserStatus(int chair, const TableUser& user) {
  if (!user) return;
  if (gameStatus == kNotStarted) {
    if (const auto waiting = openWaitLayer()) waiting->updatePlayer(chair, user);
  } else if (PlayerNode* seat = playerAt(chair); seat && gameStatus == kHandOver) {
    seat->setReadyStatus(user->cbUserStatus == zq::US_READY);
    seat->isOffLine(user->cbUserStatus == zq::US_OFFLINE);
  }
  if (user->cbUserStatus == zq::US_READY) gameView.hideCardCounts();
}

void DDZGameScene::onEventUserLeave(int chair) {
  // Once play has begun a departure is ignored here, so the seat and its record remain for the
  // results.
  if (gameStatus != kNotStarted || !playerAt(chair)) return;
  playerAt(chair)->playerExit();
  // Emptying the list makes the next getUserItems ask for the current users.
  userItems.clear();
  if (const auto waiting = openWaitLayer()) waiting->updatePlayer(chair, nullptr);
}

// The session clears the table when the link comes back. It must not take away a hand that has ended while the player
// has yet to leave its results: nothing of it has changed meanwhile.
void DDZGameScene::clearView() {
  if (!showsResults()) clearTable();
}

void DDZGameScene::clearTable() {
  // Timers stop first, or a delayed step could put buttons back on the cleared table.
  stopHandTimers();
  gameView.operators.mingType = msg::MingType::None;
  repickBtn->setVisible(false);
  gameView.clearView();
  for (PlayerNode& seat : player) {
    seat.setDiZhuStatus(false);
    seat.setReadyStatus(false);
    seat.setTuoguan(false);
    seat.showRecharging(0);
  }
}

void DDZGameScene::hideOtherPlayer() {
  for (const Seat seat : {kRightSeat, kLeftSeat}) player[seat - 1].setExist(false);
}

// The count is capped at CARD_COUNT_MAX, and zero or less gives no cards. Positions that hold no
// real card are left out, so the result can be shorter than count.
Cards DDZGameScene::cardsIn(const Numbers& list, int first, int count) {
  Cards cards;
  for (int place = 0; place < std::min(count, CARD_COUNT_MAX); ++place) {
    if (const int byte = valueAt(list, std::int64_t{first} + place); isCard(byte)) cards.push_back(byte);
  }
  return cards;
}

}  // namespace parlour::land
