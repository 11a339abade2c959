#include "client/net/AllGameManager.h"
#include "client/net/LoginNetManager.h"
#include "client/packages/mvc/mvc.h"
#include "client/routes/Common.h"
#include "client/routes/Login.h"
#include "engine/Log.h"

namespace parlour {
namespace {

void returnToLogin() {
  if (getUI(routes::LoginLayer)) return;
  LoginNetManager->disconnect();
  switchUI(routes::LoginLayer);
}

// The busy indicator, and the last line of defence of every request: when it runs out, the network counts as lost.
class LoadingView : public PopboxBaseView {
 public:
  LoadingView() : PopboxBaseView("lobby/Loading/LoadingView.layout") {
    setZOrder(zorder::kBusyIndicator);
    Node* panel = find("main");
    Armature* animation = panel->add<Armature>("sprite/sfx/Loading.layout");
    animation->setPosition(panel->size().center());
    animation->playIndex(0);
    panel->after(Loading::kTimeOutSeconds, [] {
      logInfo("the busy indicator has given up after {} seconds, and the links are closed", Loading::kTimeOutSeconds);
      Loading::giveUp();
    });
  }
};

const RegisterView<LoadingView> registration(routes::LoadingView);

}  // namespace

void Loading::giveUp() {
  hide();
  showTips(lobbyText("Tips_network_disconnect"), returnToLogin);
  LoginNetManager->giveUp();
  if (AllGameManager->isconnect()) AllGameManager->disconnect(true);
}

}  // namespace parlour
