/*
 * Checks two popup bases over an otherwise cleared UI: one that covers the screen with a
 * transparent backdrop, and one that stays hidden behind the loading sign until show() is called.
 * The fixture launches, purges and registers the test views, which the tests then open by route.
 */
#include "client/app/Lobby/LobbyBase.h"
#include "client/packages/mvc/mvc.h"
#include "client/routes/Common.h"
#include "support/Journey.h"

namespace parlour::test {
namespace {

constexpr const char* kLayout = "lobby/Loading/LoadingView.layout";

struct Screen : ViewBase {
  Screen() : ViewBase("kit/Showcase.layout") {
    onTap("Button_sign", Sound::None, [this] { ++taps; });
  }
  int taps = 0;
};

// The using-declaration makes backdrop() public here, so that the test can read its fill.
struct Clear : PopboxBaseView {
  Clear() : PopboxBaseView(kLayout, Backdrop::Clear) {}
  using PopboxBaseView::backdrop;
};

struct Waiting : LobbyBase {
  Waiting() : LobbyBase(kLayout) {}
  void onShow() override { ++shown; }
  int shown = 0;
};

constexpr Route<> kScreen{"test.Screen"}, kClear{"test.Clear"}, kWaiting{"test.Waiting"};

class PopupBases : public Journey {
 protected:
  PopupBases() {
    launch();
    UIManager->purgeUI();
    UIManager->substitute(ViewType::of<Screen>(kScreen));
    UIManager->substitute(ViewType::of<Clear>(kClear));
    UIManager->substitute(ViewType::of<Waiting>(kWaiting));
  }
};

TEST_F(PopupBases, AClearBackdropStillTakesTheTouchesAndClosesOnlyWhenAllowed) {
  const auto screen = UIManager->openUI(kScreen.path);
  // Taken before the popup opens. Both taps then land where the button lies underneath, and taps
  // staying 0 shows that neither got through.
  const Vec2 button = player.centerOf("Button_sign");
  const auto popup = UIManager->openUI(kClear.path);
  EXPECT_EQ(dynamic_cast<Clear&>(*popup).backdrop()->fill().a, 0);
  player.tapAt(button);
  EXPECT_TRUE(popup);
  dynamic_cast<Clear&>(*popup).setEnableTouchBGClose(true);
  player.tapAt(button);
  EXPECT_FALSE(popup);
  EXPECT_EQ(dynamic_cast<Screen&>(*screen).taps, 0);
  EXPECT_EQ(host().audio.count("close_window"), 1);
}

TEST_F(PopupBases, AWaitingPopupShowsWhenItsDataHasComeOrStaysHiddenWhenItNeverComes) {
  auto popup = UIManager->openUI(kWaiting.path);
  auto& waiting = dynamic_cast<Waiting&>(*popup);
  EXPECT_FALSE(popup->visible());
  EXPECT_TRUE(Loading::isShowing());
  waiting.showAgain();
  EXPECT_FALSE(popup->visible());

  waiting.show();
  EXPECT_TRUE(popup->visible());
  EXPECT_FALSE(Loading::isShowing());
  waiting.hide();
  EXPECT_FALSE(popup->visible());
  waiting.showAgain();
  EXPECT_TRUE(popup->visible());
  // show() and the later showAgain() make two; the showAgain() before the data came must not
  // count.
  EXPECT_EQ(waiting.shown, 2);

  closeUI(kWaiting);
  popup = UIManager->openUI(kWaiting.path);
  // Nothing calls show() on this second popup: after the wait it is still open and hidden, and a
  // tip has opened.
  player.wait(10.5);
  EXPECT_TRUE(popup);
  EXPECT_FALSE(popup->visible());
  EXPECT_TRUE(player.isOpen(routes::TipsView));
}

}  // namespace
}  // namespace parlour::test
