#include "client/net/LoginNetManager.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "client/Utils.h"
#include "client/app/help/CommonUtils.h"
#include "client/config.h"
#include "client/model/GlobalUserItem.h"
#include "client/net/AllGameManager.h"
#include "client/net/Dispatcher.h"
#include "client/net/LobbyData.h"
#include "client/net/LoginRouter.h"
#include "client/net/Logon.h"
#include "client/routes/Common.h"
#include "client/routes/Login.h"
#include "client/services.h"
#include "engine/Log.h"
#include "host/wire/Codec.h"
#include "proto/Login.pb.h"

namespace parlour {
namespace {

constexpr int kLongestReplyWait = 3;
constexpr int kProtectionAttempts = 5;

constexpr const char* ProtoList[] = {
    "PublicData.proto",   "buyu.proto",           "Correspond.proto",  "GameServerProtobuf.proto",
    "gameUserCmd.proto",  "immediateMatch.proto", "Login.proto",       "PersonalTable.proto",
    "xuezhandaodi.proto", "doudizhu.proto",       "SparrowJXNC.proto", "MixDataServerProtobuf.proto",
};

template <class Entry, class Test>
const Entry* firstOf(const std::vector<Entry>& list, Test test) {
  const auto found = std::ranges::find_if(list, test);
  return found == list.end() ? nullptr : &*found;
}

}  // namespace

LoginSession::LoginSession(host::Host& host)
    : Link(host.netsession, "login server"),
      lastLogin(host.store, host.secrets),
      router_(std::make_unique<LoginRouter>(*this)) {}

LoginSession::~LoginSession() = default;

void LoginSession::init() {
  open();
  for (const char* schema : ProtoList) {
    if (!host::wire::import(schema)) logError("The schema {} is not built in", schema);
  }
}

void LoginSession::update(float seconds) {
  if (isconnect()) {
    session_.update(seconds);
    // A message of this frame may have begun a new connection, which is not up yet.
    if (loginCallback_ && isconnect()) {
      std::exchange(loginCallback_, nullptr)();
      heartTime = getCurTimestamp();
    }
  }
  checkWatchdog();
  if (std::exchange(bQuickOut, false)) followChannelLogout();
}

void LoginSession::login(LogonCallback callback) {
  loginCallback_ = std::move(callback);
  connect();
}

void LoginSession::loginAs(const LastLoginData& record) {
  login([this, record] {
    send(*logon::of(record));
    lastLogin.saveLastLoginData(record);
  });
}

void LoginSession::loginWithChannel(const ChannelUser& user) {
  loginAs({.loginType = LoginType::Quick, .szUserUin = user.uid, .szNickName = user.username, .sztoken = user.token});
}

bool LoginSession::resumeLastLogin() {
  const LastLoginData record = lastLogin.loadLastLoginData();
  if (record.loginType == LoginType::None) return false;
  showBusy();
  AllGameManager->bMobileLogin = record.loginType == LoginType::Mobile;
  if (record.loginType == LoginType::Guest && !record.uid.empty()) Utils::setPCUnionID(record.uid);
  login([this, record] { send(*logon::of(record)); });
  return true;
}

void LoginSession::relogin() {
  bReconnect = true;
  if (!resumeLastLogin()) return logInfo("{}: no login is stored to log in with again", name());
  logInfo("{}: logging in again", name());
  retrying_ = true;
  // These cannot be answered yet. They arm the watchdog, so that a connection that stays silent is tried again.
  GLobbyData->reqUpdateResource();
  GLobbyData->reqTaskInfo();
}

void LoginSession::onLogonEnded(const std::optional<std::string>& refusal) {
  const char* logon = std::exchange(retrying_, false) ? "relogin" : "logon";
  if (refusal) {
    logInfo("{}: the {} was refused: {}", name(), logon, loggable(*refusal));
  } else {
    logInfo("{}: the {} of user {} has finished", name(), logon, GlobalUserItem->dwUserID);
  }
  sendTime_.reset();
}

std::string LoginSession::loginAddress() const { return typedAddress_.value_or(GConfig->LOGIN_IP); }

void LoginSession::connect() {
  if (GConfig->isRelease == 1 && !isDesktop()) return connectProtected();
  GHost->store.setString(kLoginAddressKey, loginAddress());
  session_.connect(loginAddress(), GConfig->loginPort());
}

void LoginSession::connectProtected() {
  for (int attempt = 0; attempt < kProtectionAttempts; ++attempt) {
    if (!CommonUtils::initYunCeng()) continue;
    const auto address = CommonUtils::getYunCengIP(GConfig->loginPort(), "LoginServer");
    if (!address) return logWarning("The game-protection service knows no login server");
    session_.connect(address->host, Json(address->port).int32());
    return;
  }
  logWarning("The game-protection service did not start");
}

void LoginSession::disconnect(bool stopHeartbeat) {
  bReconnect = false;
  if (stopHeartbeat) stopSendHeart();
  router_->dropReplay();
  close();
}

void LoginSession::giveUp() {
  disconnect(true);
  sendTime_.reset();
  loginCallback_ = nullptr;
  retrying_ = false;
}

void LoginSession::logOut() {
  giveUp();
  GLobbyData->reset();
  switchUI(routes::LoginLayer);
}

// The machine is the same, and its id is what its guest account and the game servers know it by.
void LoginSession::returnToLogin() {
  const std::optional<std::string> deviceId = GlobalUserItem->desktopId;
  logOut();
  Utils::setPCUnionID(deviceId);
}

void LoginSession::followChannelLogout() {
  returnToLogin();
  if (const auto user = std::exchange(bChangeUserData, std::nullopt)) loginWithChannel(*user);
}

void LoginSession::send(const NetMessage& message, bool silent) {
  if (const auto logon = logon::describe(message)) logInfo("{}: {} sent", name(), loggable(*logon));
  session_.sendMsg(message);
  if (!silent) awaitReply(message.GetDescriptor()->name());
}

void LoginSession::send(Command command, bool silent) {
  transmit(command);
  if (!silent) awaitReply(fmt::format("{}/{}", command.main, command.sub));
}

void LoginSession::awaitReply(std::string request) {
  showBusy();
  if (sendTime_) return;
  sendTime_ = getCurTimestamp();
  unanswered_ = std::move(request);
}

// Retries leave the indicator's time-out running, since that is what ends a relogin that cannot succeed.
void LoginSession::showBusy() const {
  if (!retrying_ || !Loading::isShowing()) Loading::show();
}

void LoginSession::checkWatchdog() {
  if (!sendTime_ || getCurTimestamp() - *sendTime_ <= kLongestReplyWait) return;
  logInfo("{}: nothing has arrived for {} seconds since {} was sent", name(), getCurTimestamp() - *sendTime_,
          unanswered_);
  sendTime_.reset();
  startSendHeart();
  disconnect(true);
  relogin();
}

void LoginSession::onSilence() {
  disconnect(true);
  relogin();
  showBusy();
}

// While a relogin is under way, only the end of its logon counts as its answer: a link that carries a notice and then
// drops before the logon ends would otherwise be watched by nothing at all, with no heartbeat yet.
void LoginSession::onMessage(const NamedMessage& received) {
  if (!retrying_) sendTime_.reset();
  Loading::hide();
  router_->onNetSessionMsg(received);
}

void LoginSession::dispatch(const NetMessage& message) {
  if (const auto* error = dynamic_cast<const pb::Lobby2C_Error*>(&message)) {
    logWarning("The login server reports error {}", error->code());
  }
  GDispatcher->dispatch(message);
}

const RoomEntry* LoginSession::getRoomByServerID(std::int64_t serverId) const {
  return firstOf(_RoomList, [=](const RoomEntry& room) { return room.wServerID == serverId; });
}

const RoomEntry* LoginSession::getRoomByKindID(GameKindID kind, int serverType) const {
  return firstOf(_RoomList,
                 [=](const RoomEntry& room) { return room.wKindID == kind && room.wServerType == serverType; });
}

const RoomEntry* LoginSession::getRoomByKindIDAndLevel(GameKindID kind, int serverType, int level) const {
  return firstOf(_RoomList, [=](const RoomEntry& room) {
    return room.wKindID == kind && room.wServerType == serverType && room.wServerLevel == level;
  });
}

const MatchEntry* LoginSession::getMatchByServerID(std::int64_t serverId) const {
  return firstOf(_MatchList, [=](const MatchEntry& match) { return match.wServerID == serverId; });
}

}  // namespace parlour
