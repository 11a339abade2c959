#pragma once

#include "client/HttpNetWork.h"
#include "client/app/Common/prop.h"
#include "client/app/Lobby/LobbyService.h"
#include "client/net/AllGameManager.h"
#include "client/net/HotUpdateManager.h"
#include "client/net/HttpManager.h"
#include "client/net/LoginNetManager.h"

namespace parlour {

// Owns the services that talk to the servers, and drives the two sessions: the login session always goes first.
class Network {
 public:
  explicit Network(host::Host& host)
      : http_(host.http, host.device.getWritablePath()), login_(host), game_(host.roomSession) {}

  void init() {
    login_->init();
    game_->init();
  }

  void update(float seconds) {
    login_->update(seconds);
    game_->update(seconds);
  }

  void destroy() {
    login_->destroy();
    game_->destroy();
  }

 private:
  Service<HttpClient>::Instance http_;
  Service<LoginSession>::Instance login_;
  Service<GameSession>::Instance game_;
  Service<LobbyService>::Instance lobbyService_;
  Service<WechatExchange>::Instance wechat_;
  Service<HotUpdate>::Instance hotUpdate_;
  Service<Props>::Instance props_;
};

}  // namespace parlour
