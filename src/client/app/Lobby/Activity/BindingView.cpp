#include "client/app/Common/PhoneForm.h"
#include "client/app/Lobby/Activity/parts.h"
#include "client/packages/mvc/mvc.h"
#include "client/routes/Activities.h"
#include "client/routes/Common.h"

namespace parlour {
namespace {

// Replies belong to the service, not to the popup: a number that has been bound is rewarded even if the player has
// left.
const Owner* lastingOwner() { return &*GLobbyService; }

void showBindingReward(const Json& reply) {
  if (reply.isNull()) return;
  ObtainRewardData rewards;
  for (const Json& entry : reply["data"].items()) activities::addReward(rewards, entry, "num");
  openUI(routes::ObtainRewardsView, rewards);
}

// Binds a phone number to the account, and fetches the reward for it.
class BindingView : public PopboxBaseView {
 public:
  BindingView() : PopboxBaseView("lobby/Binding/BindingView.layout") { closeOnTap("Button_back"); }

  void onEnter() override { elasticPop(find("main")); }

 private:
  void bind() {
    if (!form_.check()) return;
    bind_->setEnabled(false);
    GLobbyService->reqVerifyCode(form_.phone(), form_.code(), lastingOwner(),
                                 [view = Handle<BindingView>(this)](const Json& reply) { onReply(reply, view); });
  }

  static void onReply(const Json& reply, const Handle<BindingView>& view) {
    const bool bound = reply["data"] == Json(true);
    if (view) view->bind_->setEnabled(true);
    if (const auto lobby = getUI(routes::GameLobbyLayer)) lobby->setBindSuccess(bound);
    if (!bound) {
      const std::string reason = reply.has("data") ? reply["message"].text() : "";
      showTips(reason.empty() ? lobbyText("Tips_bind_phone_failed") : reason);
      return;
    }
    GLobbyService->reqbindSuccess(lastingOwner(), showBindingReward);
    closeUI(routes::BindingView);
    if (const auto profile = getUI(routes::MyheadView)) profile->reqBinding();
  }

  PhoneForm form_{find("main"), LobbyService::VerifyStage::Binding, lastingOwner()};
  Widget* bind_ = onTap("Button_bind", Sound::Click, [this] { bind(); });
};

const RegisterView<BindingView> registration(routes::BindingView);

}  // namespace
}  // namespace parlour
