/*
 * Starts the client, drives it frame by frame and takes the host's callbacks. The constructor
 * builds the services, `onInit` then loads settings, texts and data and opens a login view, and
 * `onUpdate` advances the network and, while a view is requested, waits for the lobby to open it.
 * Login and purchase callbacks are passed on to the managers or left in their fields. The code
 * reaches most services through global names, so those work only while `services_` exists.
 */
#include "client/main.h"

#include "client/app/DataCenter.h"
#include "client/app/Game/land/LandData.h"
#include "client/app/Lobby/LobbyUtils.h"
#include "client/app/help/AudioUtils.h"
#include "client/app/help/Sheets.h"
#include "client/config.h"
#include "client/model/GlobalUserItem.h"
#include "client/model/TextTable.h"
#include "client/net/Dispatcher.h"
#include "client/net/Network.h"
#include "client/routes/Common.h"
#include "client/routes/Lobby.h"
#include "client/routes/Login.h"
#include "client/services.h"
#include "engine/Log.h"

namespace parlour {

// Each may use those above it, from its construction to its destruction.
struct Application::Services {
  // `network` takes the host directly and is built after the services it is declared below, while
  // `data` comes last and is destroyed first.
  Services(host::Host& machine, Config& settings) : host(machine), config(settings), network(machine) {}

  Service<host::Host>::Binding host;
  Service<Config>::Binding config;
  Service<Dispatcher>::Instance dispatcher;
  Service<UserRecord>::Instance user;
  Service<TextTable>::Instance texts;
  Service<SoundService>::Instance sound;
  Service<ViewManager>::Instance views;
  Network network;
  Service<DataCenter>::Instance data;
};

Application::Application(host::Host& host, Config& config) : services_(std::make_unique<Services>(host, config)) {
  config.APP_TYPE = config.isSecondBrand() ? EnumAppType::JIANGXI : EnumAppType::WEXO;
  // Below level 2 the console threshold is raised to warnings.
  if (config.debugLevel < 2) setConsoleLogLevel(LogLevel::Warning);
  preferUpdatedResources();
}

Application::~Application() = default;

void Application::onInit() {
  // The services are already bound here, which `LoadData` needs, since it reads the store and sets
  // the volumes through `GHost`.
  GlobalUserItem->LoadData();
  LobbyUtils::loadText();
  services_->network.init();
  GDataCenter->init();
  land::getLandData();
  // Hands over the message alone, or nothing when no entry is waiting.
  UIManager->fetchNextMarquee = [] {
    const auto entry = GDataCenter->getPlayerData().fetchNextMarquee();
    return entry ? std::optional(entry->msg) : std::nullopt;
  };
  preloadSheets(sheetsOf(GameKindID::MJ), this);
  onEnterLogin();
}

void Application::onEnterLogin() {
  const bool fishingFirst = GConfig->WEXO_GAME_TYPE == 1;
  // The ordinary login view is opened when fishing does not come first, and also when the fishing
  // login cannot be opened.
  if (!fishingFirst || !openUI(routes::FishLoginLayer)) openUI(routes::LoginLayer);
  UIManager->onEmptyScreen = [] { openUI(routes::GameLobbyLayer, {GameKindID::MJ}); };
  UIManager->startCheckUI();
}

void Application::onUpdate(float seconds) {
  // The network is updated before the requested view is considered, so that step sees the state
  // this frame's messages left.
  runProtected("the sessions", [&] { services_->network.update(seconds); });
  if (!GConfig->openPath.empty()) openRequestedView(seconds);
}

// The view named on the command line waits until the logon has settled, and then takes the place of its popups.
void Application::openRequestedView(float seconds) {
  constexpr float kSettlingSeconds = 3.5;
  if (!getView(routes::GameLobbyLayer)) return;
  // Counts only frames in which the lobby exists, and is not reset if the lobby goes away: two
  // visits of 2 seconds together pass the 3.5.
  secondsInLobby_ += seconds;
  if (secondsInLobby_ < kSettlingSeconds || Loading::isShowing()) return;
  // Emptying `openPath` before the lookup makes this a single attempt: `onUpdate` stops calling,
  // and an unknown path is logged once instead of every frame.
  const std::string path = std::exchange(GConfig->openPath, {});
  if (!ViewRegistry::find(path)) return logWarning("there is no view {}", loggable(path));
  GlobalUserItem->isFirstLogon = false;  // or the new lobby would bring its gift along
  // The fresh lobby has to come first, because the requested view is opened on top of it.
  switchUI(routes::GameLobbyLayer, {GlobalUserItem->dwGameID});
  UIManager->openUI(path);
}

void Application::onDestroy() {
  // The sessions end before the data centre is taken down. Both objects still exist afterwards,
  // until the destructor runs.
  services_->network.destroy();
  GDataCenter->destroy();
}

void Application::onRespLogin(const std::string& code) { HttpNetWork->onRespLogin(code); }

void Application::onQuickLogin(const std::string& uid, const std::string& username, const std::string& token) {
  logInfo("channel login of {} ({})", loggable(uid), loggable(username));
  LoginNetManager->loginWithChannel({uid, username, token});
}

void Application::onQuickLogout() { LoginNetManager->bQuickOut = true; }

void Application::onQuickChangeUser(const std::string& uid, const std::string& username, const std::string& token) {
  // Unlike `onQuickLogin`, this starts no login. It records the logout and the new account
  // together for `LoginNetManager`.
  LoginNetManager->bQuickOut = true;
  LoginNetManager->bChangeUserData = ChannelUser{uid, username, token};
}

// The outcome of an accepted receipt comes later, from the login server.
void Application::onIOSChargeToSever(const std::string& receipt, const std::string& prepayId,
                                     const std::string& gearId) {
  const HttpParams params = {{"kind_id", toInt(GlobalUserItem->dwGameID)},
                             {"recharge_gear_id", gearId},
                             {"prepay_id", prepayId},
                             {"receipt", receipt}};
  HttpManager->apiPOST("recharge/apple-pay", params, this, [](const Json& reply) {
    // A reply without a code counts as -1, so it shows its message too. Code 0 with "data" shows
    // nothing at this point.
    if (reply["code"].integer(-1) != 0 || !reply.has("data")) showFlyTips(reply["message"].text());
  });
}

}  // namespace parlour
