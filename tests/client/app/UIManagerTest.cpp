/*
 * Drives the view manager with probe views that write each hook call into a string, so that a
 * whole life cycle can be compared as one text. Probes take the place of real views by path, and
 * the tests then open, close, queue and purge them. Openings are expected to be queued, refused or
 * dropped depending on what is showing, and the final tests let time pass for the lobby's return,
 * the fly tips and the marquee.
 */
#include "client/packages/mvc/mvc.h"
#include "client/routes/Activities.h"
#include "client/routes/Mahjong.h"
#include "support/Journey.h"

namespace parlour::test {
namespace {

using testing::ElementsAre;

struct ProbeArgs {
  std::string* trace = nullptr;
  std::string word = "made ";
  std::function<void()> onExit;
};

// Writes down what the manager does to it.
class Probe : public View {
 public:
  explicit Probe(const ProbeArgs& args) : args_(args) {
    note(args.word);
    GDispatcher->subscribe(E_RECHARGE_SUCCESS, this, [this] { note("event "); });
  }

  // Uses just the new word; args_ stays as built. A reopening without a trace therefore still
  // writes to the first one.
  void onReopen(const ProbeArgs& args) { note(args.word); }
  void onEnter() override { note("enter "); }
  void onDequeued() override { note("dequeued "); }
  void onExit() override {
    note("exit ");
    if (args_.onExit) args_.onExit();
  }
  void onDestroy() override {
    // Shows whether the subscription is gone by now. If it were still alive, "event " would appear
    // before "destroy " in the trace.
    GDispatcher->dispatch(E_RECHARGE_SUCCESS);
    note("destroy ");
  }

 private:
  void note(const std::string& word) const {
    if (args_.trace) *args_.trace += word;
  }

  ProbeArgs args_;
};

struct Broken : View {
  Broken() { throw std::runtime_error("no layout"); }
};

// kPlain has a path of its own. The others borrow the paths of real views, so the manager handles
// the probes as it would handle those.
constexpr Route<ProbeArgs> kPlain{"test.Plain"}, kGift{routes::NewbieGiftView.path}, kSignin{routes::SigninView.path},
    kActivities{routes::ActivityView.path}, kGameEnd{routes::MJGameEndView.path};

class Views : public Journey {
 protected:
  Views() {
    launch();
    // Clears what the launch opened, so each test starts with no views.
    UIManager->purgeUI();
    for (const auto& route : {kPlain, kGift, kSignin, kActivities, kGameEnd}) {
      UIManager->substitute(ViewType::of<Probe>(route));
    }
  }
  // Closing views runs hooks that write to trace. That member is destroyed before the base class
  // is, so the client has to quit here, while the string still exists.
  ~Views() override { quit(); }

  std::string trace;
};

TEST_F(Views, RunTheirHooksInOrderAndAreShownAgainNotRebuilt) {
  const auto view = openUI(kPlain, {&trace});
  // Closed this way the view is hidden but kept: it still hears the event below and comes back as
  // the same object.
  UIManager->closeUI(kPlain.path, {}, true);
  EXPECT_FALSE(view->visible());
  GDispatcher->dispatch(E_RECHARGE_SUCCESS);
  EXPECT_EQ(openUI(kPlain, {.word = "again "}).get(), view.get());
  EXPECT_TRUE(view->visible());
  view->close();
  EXPECT_FALSE(view);
  EXPECT_EQ(trace, "made enter event again enter exit destroy ");
}

TEST_F(Views, AreLimitedTo21) {
  // The routes refer to these strings. A deque leaves its elements where they are when it grows,
  // which a vector would not.
  std::deque<std::string> paths;
  for (int i = 0; i < 22; ++i) {
    const Route<ProbeArgs> route{paths.emplace_back(fmt::format("test.View{}", i))};
    UIManager->substitute(ViewType::of<Probe>(route));
    EXPECT_EQ(static_cast<bool>(openUI(route)), i < 21);
  }
  // At the limit of 21, a path that is already open can still be opened.
  EXPECT_TRUE(UIManager->openUI(paths.front()));
  // Quits before paths goes out of scope, since the open views were registered under its strings.
  quit();
}

TEST_F(Views, ArePurgedOnceEachEvenWhenHooksCloseOthers) {
  openUI(kPlain, {.onExit = [] {
           closeUI(kPlain);
           closeUI(kGift);
         }});
  openUI(kGift, {&trace});
  openUI(kSignin, {&trace});
  UIManager->purgeUI();
  // One life cycle, not two: the sign-in view was waiting behind the gift and is discarded by the
  // purge without being built. The hook closing the gift does not make it exit twice.
  EXPECT_EQ(trace, "made enter exit destroy ");
  EXPECT_THAT(UIManager->openPaths(), ElementsAre());
}

TEST_F(Views, WithAPriorityWaitWithTheirArgumentsAndComeHighestFirst) {
  openUI(kGift);
  EXPECT_FALSE(openUI(kGameEnd, {&trace, "kept "}));
  openUI(kActivities);
  openUI(kSignin);
  // Sign-in was asked for last but comes before the activities, and the game end, asked for first,
  // comes after both.
  for (const auto& route : {kGift, kSignin, kActivities}) {
    EXPECT_THAT(UIManager->openPaths(), ElementsAre(route.path));
    closeUI(route);
  }
  EXPECT_EQ(trace, "kept enter dequeued ");
  EXPECT_EQ(UIManager->nowOpenLayer, "");
}

TEST_F(Views, OpenedByATapSkipTheQueueAndDoNotServeIt) {
  openUI(kGift);
  openUI(kActivities);
  EXPECT_TRUE(openUIByTap(kSignin));
  closeUI(kSignin);
  // The activities keep waiting when the tapped view closes; they appear once the gift, which they
  // wait for, is closed.
  EXPECT_THAT(UIManager->openPaths(), ElementsAre(kGift.path));
  closeUI(kGift);
  EXPECT_THAT(UIManager->openPaths(), ElementsAre(kActivities.path));
}

TEST_F(Views, AreDroppedDuringAGameEndButThoseWaitingSurviveIt) {
  openUI(kGift);
  openUI(kActivities);
  openUIByTap(kGameEnd);
  UIManager->sdopen = false;
  EXPECT_FALSE(openUI(kSignin));
  closeUI(kGameEnd);
  // Sign-in was refused during the game end and does not turn up later, whereas the activities
  // queued beforehand now open, even beside the gift.
  EXPECT_THAT(UIManager->openPaths(), ElementsAre(kGift.path, kActivities.path));
}

TEST_F(Views, ThatFailToBuildDoNotBlockTheQueue) {
  expectError("no layout");
  UIManager->substitute(ViewType::of<Broken>(kGift));
  EXPECT_FALSE(openUI(kGift));
  EXPECT_FALSE(UIManager->openUI("app.Nowhere"));
  // If the broken gift were still taken as showing, sign-in would have to wait behind it.
  EXPECT_TRUE(openUI(kSignin));
}

TEST_F(Views, GiveWayToTheLobbyAfterThreeEmptySeconds) {
  struct Lobby : View {
    explicit Lobby(const routes::KindArgs& args) { setTag(toInt(args.kind)); }
  };
  UIManager->substitute(ViewType::of<Lobby>(Route<routes::KindArgs>{routes::GameLobbyLayer.path}));
  player.wait(2);
  // Starts the three seconds afresh: 2.8 after this there is no lobby, although 4.8 have passed in
  // all, and at 3.2 it is there.
  UIManager->purgeUI();
  player.wait(2.8);
  EXPECT_FALSE(getView(routes::GameLobbyLayer));
  player.wait(0.4);
  EXPECT_EQ(getView(routes::GameLobbyLayer)->tag(), 201);
}

TEST_F(Views, FlyTipsFadeAndTheMarqueeRunsUntilItsQueueIsDry) {
  // Keeps a view open, because the waits below are longer than the three empty seconds that bring
  // up the lobby.
  openUI(kPlain);
  std::deque<std::string> notices = {"第一条", "第二条"};
  UIManager->fetchNextMarquee = [&]() -> std::optional<std::string> {
    if (notices.empty()) return std::nullopt;
    std::string next = notices.front();
    notices.pop_front();
    return next;
  };
  showFlyTips("nil");
  EXPECT_FALSE(player.seesNode("app.UI.FlyTip"));
  showFlyTips("你好");
  UIManager->showMarquee();
  // A second call while the marquee runs must not lose a notice; both still get their turn.
  UIManager->showMarquee();
  player.wait(3);
  EXPECT_TRUE(player.sees("你好"));
  EXPECT_TRUE(player.sees("第一条"));
  player.wait(13);
  EXPECT_FALSE(player.sees("你好"));
  EXPECT_TRUE(player.sees("第二条"));
  player.wait(11);
  EXPECT_FALSE(player.seesNode("app.UI.Marquee"));

  // With the marquee gone, a new notice needs the event to start it again.
  notices.push_back("第三条");
  GDispatcher->dispatch(E_GET_GLOBAL_MESSAGE_MARQUEE);
  player.wait(3);
  EXPECT_TRUE(player.sees("第三条"));
}

}  // namespace
}  // namespace parlour::test
