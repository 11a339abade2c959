#include "client/app/Lobby/LobbyBase.h"
#include "client/packages/mvc/mvc.h"
#include "client/routes/Activities.h"

namespace parlour {
namespace {

// Advertises the reward for binding a phone number, and leads to the form.
class BindGiftView : public LobbyBase {
 public:
  BindGiftView() : LobbyBase("lobby/Activity/BindGiftView.layout") {
    closeOnTap("Button_close");
    onPress("Image_go_binding", Sound::OpenWindow, [this] {
      close();
      openUI(routes::BindingView);
    });
  }

  void onEnter() override { show(); }
};

const RegisterView<BindGiftView> registration(routes::BindGiftView);

}  // namespace
}  // namespace parlour
