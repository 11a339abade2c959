#include "client/net/AllGameManager.h"

#include <fmt/core.h>

#include <limits>
#include <optional>

#include "client/model/GlobalUserItem.h"
#include "client/net/Dispatcher.h"
#include "client/net/GameRouter.h"
#include "client/net/LoginNetManager.h"
#include "client/routes/Common.h"
#include "client/routes/Lobby.h"
#include "client/routes/TableScenes.h"
#include "client/services.h"
#include "engine/Log.h"
#include "engine/Stage.h"
#include "proto/PersonalTable.pb.h"
#include "proto/buyu.pb.h"
#include "proto/gameUserCmd.pb.h"

namespace parlour {
namespace {

constexpr int kProcessVersion = 1;
constexpr int kBehaviorFlags = 17;
constexpr int kPageTableCount = 255;
constexpr std::uint32_t kAnyVersion = std::numeric_limits<std::uint32_t>::max();

// What the log says of a request that takes the player to a table or away from it, and of nothing else: the game's
// own messages go unremarked. No password goes into it.
std::optional<std::string> describeSeating(const NetMessage& message) {
  const auto* type = message.GetDescriptor();
  if (type == pb::CreateTable_210_1::descriptor()) {
    const auto& create = static_cast<const pb::CreateTable_210_1&>(message);
    return fmt::format("the creation of a room (210/1) with the rules \"{}\" for {} hands", create.cbgamerule(),
                       create.dwdrawcountlimit());
  }
  if (type == pb::CMDGRUserSitDown_3_3::descriptor()) {
    const auto& sitDown = static_cast<const pb::CMDGRUserSitDown_3_3&>(message);
    if (sitDown.wtableid() == zq::INVALID_TABLE) return "the sit-down (3/3) at any table";
    return fmt::format("the sit-down (3/3) at table {}", sitDown.wtableid());
  }
  if (type == pb::SUBGRUSERSITDOWNMINGPAI_3_17::descriptor()) {
    const auto& sitDown = static_cast<const pb::SUBGRUSERSITDOWNMINGPAI_3_17&>(message);
    if (sitDown.wtableid() == zq::INVALID_TABLE) return "the sit-down with open cards (3/17) at any table";
    return fmt::format("the sit-down with open cards (3/17) at table {}", sitDown.wtableid());
  }
  if (type == pb::CMDGRUserStandUp_3_4::descriptor()) {
    const auto& standUp = static_cast<const pb::CMDGRUserStandUp_3_4&>(message);
    return fmt::format("the {}stand-up (3/4) from chair {}", standUp.cbforceleave() != 0 ? "forced " : "",
                       standUp.wchairid());
  }
  if (type == pb::SubGrUserChairReq_3_10::descriptor()) return "the request for a chair (3/10)";
  if (type == pb::CMDCLeaveGame_200_143::descriptor()) return "the request to leave the table (200/143)";
  return std::nullopt;
}

}  // namespace

GameSession::GameSession(host::Session& session)
    : Link(session, "game server"), router_(std::make_unique<GameRouter>(*this)) {}

GameSession::~GameSession() = default;

void GameSession::init() {
  heartTime = curTime = getCurTimestamp();
  open();
}

void GameSession::update(float seconds) {
  if (!isconnect()) return;
  session_.update(seconds);
  // A message of this frame may have begun a new connection, which is not up yet.
  if (!loginCallback_ || !isconnect()) return;
  Loading::hide();
  std::exchange(loginCallback_, nullptr)();
}

LogonCallback GameSession::logonTo(GameKindID kind) {
  return [kind] {
    pb::CmdGrLogonMobile_1_2 logon;
    logon.set_wgameid(toInt(kind));
    logon.set_dwprocessversion(kProcessVersion);
    logon.set_cbdevicetype(toInt(GHost->device.getTargetPlatform()));
    logon.set_wbehaviorflags(kBehaviorFlags);
    logon.set_wpagetablecount(kPageTableCount);
    logon.set_dwuserid(GlobalUserItem->dwUserID);
    logon.set_szpassword(GlobalUserItem->szDynamicPass);
    logon.set_szserverpasswd(GlobalUserItem->szRoomPasswd);
    logon.set_szmachineid(GlobalUserItem->szMachine);
    logInfo("{}: the logon (1/2) of user {} to kind {} sent", AllGameManager->name(), logon.dwuserid(),
            logon.wgameid());
    AllGameManager->send(logon);
    // A server that takes the connection and never answers would leave the player at a table that nothing moves;
    // the indicator's time-out offers the way back.
    Loading::show();
  };
}

void GameSession::joinRoom(const std::string& address, int port, LogonCallback logon, SharedMessage sitDown) {
  sitDownMsg_ = std::move(sitDown);
  forgetMatch();
  login(address, port, std::move(logon));
}

void GameSession::createRoom(const std::string& address, int port, LogonCallback logon, SharedMessage createTable) {
  createRoomMsg_ = std::move(createTable);
  forgetMatch();
  bConnectMatch = false;
  login(address, port, std::move(logon));
}

// To the session the two differ only in what their prepared message asks for.
void GameSession::joinGoldRoom(const std::string& address, int port, LogonCallback logon, SharedMessage chairRequest) {
  createRoom(address, port, std::move(logon), std::move(chairRequest));
}

void GameSession::joinMatch(const RoomEntry& room, const MatchEntry& match, LogonCallback logon,
                            SharedMessage sitDown) {
  sitDownMsg_ = std::move(sitDown);
  bConnectMatch = !match.isFreeTable();
  matchParam1 = room;
  matchParam2 = match;
  login(room.szServerAddr, room.wServerPort, std::move(logon));
}

void GameSession::forgetMatch() {
  matchParam1.reset();
  matchParam2.reset();
}

void GameSession::login(const std::string& address, int port, LogonCallback logon) {
  loginCallback_ = reloginCallback_ = std::move(logon);
  bPickup = matchParam2 && matchParam2->isFreeTable();
  matchEndTold = false;
  heartTime = getCurTimestamp();
  session_.connect(address, port);
}

void GameSession::disconnect(bool keep) {
  loginCallback_ = nullptr;
  createRoomMsg_ = sitDownMsg_ = nullptr;
  tableUserList_.clear();
  matchEndUserList_.clear();
  bReconnect = false;
  if (!keep) {
    bConnectMatch = bPickup = false;
    close();
  }
  stopSendHeart();
  loginFinish = false;
}

void GameSession::disconnectIfConnected() {
  if (isconnect()) disconnect();
}

// A relogin that ends on one of these screens has no table to come back to, so the next join is a new one.
void GameSession::closeConnection() {
  stopSendHeart();
  close();
  bReconnect = false;
}

void GameSession::leaveTables() {
  closeConnection();
  loginFinish = false;
}

void GameSession::relogin() {
  disconnect(true);
  loginCallback_ = reloginCallback_;
  bReconnect = true;
  heartTime = LoginNetManager->heartTime = getCurTimestamp();
  LoginNetManager->disconnect(true);
  LoginNetManager->relogin();
}

// Every end of the link passes here, and ends a wait to leave the table with it.
void GameSession::stopSendHeart() {
  bSend100_1 = false;
  leaveWatch_.cancel();
  Link::stopSendHeart();
}

void GameSession::onSilence() {
  relogin();
  Loading::show();
}

void GameSession::onMessage(const NamedMessage& received) {
  if (!leaveWatch_.active()) Loading::hide();
  router_->onGameNetSessionMsg(received);
  holdTheTableStill();
}

void GameSession::sendPrepared(SharedMessage& message) {
  if (message) send(*std::exchange(message, nullptr));
}

void GameSession::send(const NetMessage& message) {
  if (const auto seating = describeSeating(message)) logInfo("{}: {} sent", name(), *seating);
  session_.sendMsg(message);
}

void GameSession::leaveTable(const NetMessage& request) {
  send(request);
  Loading::show();
  leaveWatch_.cancel();
  leaveWatch_ = stage().scheduler().after(this, Loading::kTimeOutSeconds, [this] {
    logInfo("{}: the player is still at the table {} seconds after asking to leave it", name(),
            Loading::kTimeOutSeconds);
    Loading::giveUp();
  });
}

// Whatever else has closed the indicator, such as a message of the login link, the next message brings it back.
void GameSession::holdTheTableStill() const {
  if (leaveWatch_.active() && !Loading::isShowing()) Loading::show();
}

void GameSession::dispatch(const NetMessage& message) { GDispatcher->dispatch(message); }

void GameSession::sendGameOption() {
  pb::CMDGFGameOption_100_1 option;
  option.set_cballowlookon(0);
  option.set_dwframeversion(kAnyVersion);
  option.set_dwclientversion(kAnyVersion);
  send(option);
}

void GameSession::openTableScene() {
  const auto scene = routes::tableSceneOf(GlobalUserItem->dwGameID);
  if (!scene) return;
  const bool isOpen = static_cast<bool>(getUI(*scene));
  // A scene that is open already stays where it is, where the table of another game would cover it and its buttons.
  if (isOpen) {
    for (const routes::TableRoute& other : routes::kTableScenes) {
      if (other.path != scene->path) closeUI(other);
    }
  } else {
    // It covers a popup of the lobby, which can then be closed no more, and the results of a hand would wait for it.
    UIManager->forgetQueue();
  }
  gameControl = openUI(*scene);
  if (gameControl && !isOpen) gameControl->builtFor = tableKind();
}

TableKind GameSession::tableKind() const {
  if (bPickup) return TableKind::FreeTable;
  return bConnectMatch ? TableKind::Match : TableKind::Room;
}

// The mahjong scenes keep `bStart`, and Dou Di Zhu its phases from calling to playing.
bool GameSession::isHandInPlay() const {
  constexpr int kFirstLandPhase = 1, kLastLandPhase = 4;
  if (!gameControl) return false;
  if (gameControl->bStart) return true;
  const std::optional<int>& phase = gameControl->gameStatus;
  return GlobalUserItem->isLandGame() && phase >= kFirstLandPhase && phase <= kLastLandPhase;
}

void GameSession::switchToTableScene() {
  UIManager->purgeUI();
  openTableScene();
}

void GameSession::switchToLobby() { switchUI(routes::GameLobbyLayer, {GlobalUserItem->dwGameID}); }

}  // namespace parlour
