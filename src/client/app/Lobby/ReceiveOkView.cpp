/*
 * Shows a popup whose text, picture and amount are set from outside through three setters.
 */
#include "client/packages/mvc/mvc.h"
#include "client/routes/Lobby.h"

namespace parlour {
namespace {

// Confirms one received reward. The opener fills it.
class ReceiveOkView : public PopboxBaseView, public routes::ReceiveOkOps {
 public:
  ReceiveOkView() : PopboxBaseView("lobby/ReceiveOkView.layout") { closeOnTap("Button_yes", Sound::None); }

  void onEnter() override { elasticPop(find("main")); }

  // This setText hides the inherited one with two arguments, so calling that one needs the View::
  // prefix.
  void setText(const std::string& text) override { View::setText("Tips_desc", text); }
  void setIcon(const std::string& frame) override { find<Sprite>("Image_icon")->setImage(frame, Sizing::Natural); }
  // Without an amount the text is emptied; an amount of 0 shows X0.
  void setNumber(std::optional<std::int64_t> amount) override {
    View::setText("Text_number", amount ? fmt::format("X{}", *amount) : "");
  }
};

const RegisterView<ReceiveOkView> registration(routes::ReceiveOkView);

}  // namespace
}  // namespace parlour
