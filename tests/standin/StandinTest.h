#pragma once

#include <gmock/gmock.h>

#include <thread>

#include "engine/Log.h"
#include "host/desktop/TcpSession.h"
#include "proto/GameServerProtobuf.pb.h"
#include "proto/Login.pb.h"
#include "standin/Standin.h"
#include "support/Quiet.h"
#include "support/TestHost.h"

namespace parlour::test {

// One connection of a client that does nothing by itself, and keeps what it hears.
class Line {
 public:
  // The handler holds `this`, so a Line has to stay where it was built.
  Line() {
    session.registerScriptHandler([this] { heard.push_back(session.onMsg()); });
  }

  // The ids of what has arrived since the last call, as "1/102".
  std::vector<std::string> news() {
    // Only the mark told_ moves on; `heard` keeps the frames, so all() and last() still find what
    // news() has reported.
    std::vector<std::string> ids;
    for (; told_ < heard.size(); ++told_) ids.push_back(fmt::format("{}/{}", heard[told_].mainId, heard[told_].subId));
    return ids;
  }

  template <class M>
  std::vector<M> all() const {
    std::vector<M> found;
    for (const host::wire::Frame& frame : heard) {
      // Frames carry the message's name without its package, which is what name() returns.
      if (frame.name == M::descriptor()->name()) found.emplace_back().ParseFromString(frame.body);
    }
    return found;
  }
  template <class M>
  M last() const {
    const std::vector<M> found = all<M>();
    // With no such message the index wraps round to the largest size_t and at() throws, so the
    // test fails here instead of reading nothing.
    return found.at(found.size() - 1);
  }

  host::TcpSession session{"stand-in"};
  std::vector<host::wire::Frame> heard;

 private:
  size_t told_ = 0;
};

// The stand-in without the client: a test speaks the protocol itself.
class StandinTest : public testing::Test {
 protected:
  // One round is not enough, since an answer can set off further messages. Both connections must
  // be quiet in the same round.
  void settle() {
    for (;;) {
      standin.poll();
      for (Line* line : {&login, &game}) line->session.poll();
      if (isQuiet(login.session, standin.login) && isQuiet(game.session, standin.game)) break;
      std::this_thread::yield();
    }
    // Zero seconds, so that settling lets no session time pass.
    for (Line* line : {&login, &game}) line->session.update(0);
  }

  void wait(double seconds) {
    // Goes in quarter seconds and settles after each, so that what one timer sets off is dealt
    // with before the next is due. A remainder counts as a full step: 0.3 seconds becomes two
    // steps.
    for (; seconds > 0; seconds -= 0.25) {
      clock.advance(std::chrono::milliseconds(250));
      settle();
    }
  }

  void connect(Line& line, int port) {
    line.session.connect(standin::kLoopback, port);
    settle();
  }

  void send(Line& line, const standin::Message& message) {
    line.session.sendMsg(message);
    settle();
  }

  void send(Line& line, standin::Command command) {
    pb::empty_message message;
    message.set_wmaincmdid(command.mainId);
    message.set_wsubcmdid(command.subId);
    send(line, message);
  }

  void logOn() {
    connect(login, standin.loginPort);
    send(login, pb::Logon_100_5());
  }

  bool errorsExpected = false;
  LogListener errors{[this](LogLevel level, std::string_view line) {
    EXPECT_TRUE(errorsExpected || level != LogLevel::Error) << line;
  }};
  ManualClock clock;
  standin::Standin standin{clock, {.keepHistory = true}};
  standin::Account& me = standin.player();
  Line login, game;
};

}  // namespace parlour::test
