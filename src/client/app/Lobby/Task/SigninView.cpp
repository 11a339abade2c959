#include "client/app/Lobby/Activity/parts.h"
#include "client/app/Lobby/LobbyBase.h"
#include "client/app/Lobby/LobbyUtils.h"
#include "client/app/Lobby/Task/SignInCalendar.h"
#include "client/packages/mvc/mvc.h"
#include "client/routes/Activities.h"

namespace parlour::activities {
namespace {

// The seven-day sign-in: each day's reward, a stamp on those that have been had, and the button for today's.
class SigninView : public LobbyBase {
 public:
  SigninView() : LobbyBase("lobby/Signin/SigninView.layout") {
    closeOnTap("Button_back");
    const auto refresh = [this](const SignInCalendar& calendar) { refreshItems(calendar); };
    onPress("Image_receive", Sound::Click, [this, refresh] { SignInCalendar::signIn(this, refresh); });
    setButtonNChildrenEnabled(button_, false);
    SignInCalendar::request(this, refresh);
  }

  void onEnter() override { show(); }

 private:
  void refreshItems(const SignInCalendar& calendar) {
    setText("Text_info_1", calendar.streakText());
    for (int day = 1; day <= calendar.dayCount(); ++day) {
      const Json& reward = calendar.rewardOf(day);
      const std::int64_t num = reward["reward_num"].integer();
      Sprite* icon = find<Sprite>(fmt::format("Image_icon_{}", day));
      icon->setImage(
          LobbyUtils::getItemInfo(reward["currency_type_id"].int32(), reward["prop_type_id"].int32(), num, num).path);
      setText(fmt::format("Text_item_{}", day), times(num));
      setItemReceived(icon, day <= calendar.day);
    }
    setButtonNChildrenEnabled(button_, !calendar.signedToday);
  }

  static void setItemReceived(Sprite* icon, bool received) {
    icon->setGrey(received);
    icon->removeAllChildren();
    if (!received) return;
    Sprite* stamp = icon->add<Sprite>("lobby/Signin/icon_signed.png");
    stamp->setName("stamp");
    stamp->setPosition(icon->size().center());
  }

  Widget* button_ = find<Widget>("Image_receive");
};

const RegisterView<SigninView> registration(routes::SigninView);

}  // namespace
}  // namespace parlour::activities
