/*
 * Checks who hears a dispatch when subscriptions change before or during it. Handlers leave their
 * mark in a string or a counter, so that a single comparison shows which of them ran, how often
 * and in what order.
 */
#include <gmock/gmock.h>

#include "client/net/Dispatcher.h"
#include "engine/Log.h"
#include "proto/Login.pb.h"

namespace parlour::test {
namespace {

constexpr Event<int> kCounted{"counted"};

struct Listener : Owner {
  void onLogon(const pb::LogonSucess_100_100& logon) { heard += logon.sznickname(); }
  std::string heard;
};

TEST(Dispatcher, DeliversMessagesByTypeWhileTheOwnerLives) {
  Dispatcher hub;
  Listener staying;
  auto leaving = std::make_unique<Listener>();
  hub.subscribe<pb::LogonSucess_100_100>(leaving.get(), &Listener::onLogon);
  hub.subscribe<pb::LogonSucess_100_100>(&staying, &Listener::onLogon);
  hub.subscribe<pb::LogonSucess_100_100>(&staying, &Listener::onLogon);
  // Its subscription comes first in line, so a dispatch that still called it would reach a
  // destroyed object.
  leaving.reset();

  pb::LogonSucess_100_100 logon;
  logon.set_sznickname("满");
  hub.dispatch(logon);
  hub.dispatch(pb::CMDMBLogonFailure_100_101());
  // The same handler subscribed twice is called twice, and the failure message, another type, adds
  // nothing.
  EXPECT_EQ(staying.heard, "满满");
}

TEST(Dispatcher, GoesOnPastAFailureAndReachesLateSubscribers) {
  Dispatcher hub;
  Owner owner;
  std::string calls;
  const LogListener log([&](LogLevel, std::string_view) { calls += "!"; });
  // A handler may leave out the event's argument. The one added here during the dispatch joins the
  // end of the line and is still reached by that dispatch: the failure logs "!", the next handler
  // adds "7", and "late" follows.
  hub.subscribe(kCounted, &owner, [&] { hub.subscribe(kCounted, &owner, [&] { calls += "late"; }); });
  hub.subscribe(kCounted, &owner, [] { throw std::runtime_error("a test's own failure"); });
  hub.subscribe(kCounted, &owner, [&](int count) { calls += std::to_string(count); });
  hub.dispatch(kCounted, 7);
  EXPECT_EQ(calls, "!7late");
}

TEST(Dispatcher, FinishesARunningDispatchWithAnOwnerThatUnregisters) {
  Dispatcher hub;
  Owner first, second;
  int calls = 0;
  hub.subscribe(kCounted, &first, [&] { hub.unregisterObject(&second); });
  hub.subscribe(kCounted, &second, [&] { ++calls; });
  hub.dispatch(kCounted, 0);
  hub.dispatch(kCounted, 0);
  // The first dispatch still calls the owner that was unregistered while it ran; the second no
  // longer does.
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace parlour::test
