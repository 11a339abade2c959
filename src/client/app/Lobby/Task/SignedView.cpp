#include "client/app/Lobby/LobbyUtils.h"
#include "client/app/Lobby/Task/SignInCalendar.h"
#include "client/packages/mvc/mvc.h"

namespace parlour::activities {
namespace {

constexpr Color kReceivedTitle{251, 251, 251};
constexpr Color kOpenTitle{142, 46, 39};

// The older sign-in popup, in which today's card can be tapped as well. Its last day is a surprise.
class SignedView : public PopboxBaseView {
 public:
  SignedView() : PopboxBaseView("lobby/Signed/SignedView.layout") {
    closeOnTap("Button_back");
    onPress("Image_receive", Sound::Click, [this] { signIn(); })->setVisible(false);
    for (int day = 1; day <= SignInCalendar::kDays; ++day) {
      card(day)->child<Label>("Text_title")->setText(lobbyText(fmt::format("Text_signed_day_{}", day)));
      setState(day, State::notReceive);
    }
    SignInCalendar::request(this, [this](const SignInCalendar& calendar) { refreshItems(calendar); });
  }

  void onEnter() override { elasticPop(find("main")); }

 private:
  enum class State { receivable = 101, received, notReceive };

  Widget* card(int day) const { return find<Widget>(fmt::format("item_{}/Image_bg", day)); }

  void signIn() {
    SignInCalendar::signIn(this, [this](const SignInCalendar& calendar) { refreshItems(calendar); });
  }

  void refreshItems(const SignInCalendar& calendar) {
    setText("Text_info_2", calendar.streakText());
    find("Image_receive")->setVisible(false);
    for (int day = 1; day <= calendar.dayCount(); ++day) {
      if (day < SignInCalendar::kDays) showReward(*card(day), calendar.rewardOf(day));
      const bool isToday = !calendar.signedToday && day - 1 == calendar.day;
      setState(day, isToday ? State::receivable : day <= calendar.day ? State::received : State::notReceive);
    }
  }

  static void showReward(const Node& card, const Json& reward) {
    const ItemRecord record =
        LobbyUtils::getItemInfo(reward["currency_type_id"].int32(), reward["prop_type_id"].int32());
    card.child<Sprite>("Image_card")->setImage(record.path);
    card.child<Label>("Text_number")->setText(fmt::format("X{}", reward["reward_num"].integer()));
  }

  void setState(int day, State state) {
    Widget* face = card(day);
    const bool received = state == State::received;
    face->child("Image_get")->setVisible(received);
    face->child<Text>("Text_title")->setTextColor(received ? kReceivedTitle : kOpenTitle);
    setButtonNChildrenEnabled(face->findChild<Widget>("Button_Text"), !received);
    if (state != State::receivable) return removeTouch(face);
    parlour::onTap(face, Sound::Click, [this] { signIn(); });
    find("Image_receive")->setVisible(true);
  }
};

// The older popup's announcement of a day's reward.
class SignedOkView : public PopboxBaseView {
 public:
  SignedOkView() : PopboxBaseView("lobby/Signed/SignedOkView.layout") { closeOnTap("Button_yes"); }

  void onEnter() override { elasticPop(find("main")); }
  void setRewardNumber(std::int64_t number) { setText("Text_number", std::to_string(number)); }
};

const RegisterView<SignedView> registration(Route<>{"app.Lobby.SignedView"});
const RegisterView<SignedOkView> rewardRegistration(Route<>{"app.Lobby.SignedOkView"});

}  // namespace
}  // namespace parlour::activities
