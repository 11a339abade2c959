/*
 * Wraps a real session and passes each call on unchanged, except that connect() decides where it
 * may go. The client can so be given an address from a message without the test leaving the
 * machine, and everything after the connection behaves as the real session does.
 */
#pragma once

#include "host/Session.h"
#include "standin/core/Network.h"

namespace parlour::test {

// Nothing listens here.
inline constexpr int kClosedPort = 1;

// A session that never leaves this machine, whatever address a forged message or a random tap has given the client.
class LoopbackSession : public host::Session {
 public:
  // Keeps only a reference, so the real session must outlive this one.
  explicit LoopbackSession(host::Session& real) : real_(real) {}

  void connect(const std::string& address, int port) override {
    // The address must match kLoopback exactly to keep its port. Other addresses are sent to the
    // closed port instead of being ignored, so the client goes through a failing connection as it
    // would with an unreachable server.
    real_.connect(standin::kLoopback, address == standin::kLoopback ? port : kClosedPort);
  }

  void create() override { real_.create(); }
  void destroy() override { real_.destroy(); }
  void registerScriptHandler(std::function<void()> handler) override {
    real_.registerScriptHandler(std::move(handler));
  }
  void unregisterScriptHandler() override { real_.unregisterScriptHandler(); }
  bool isconnect() const override { return real_.isconnect(); }
  bool isTryingToConnect() const override { return real_.isTryingToConnect(); }
  void stoptryingtoconnect() override { real_.stoptryingtoconnect(); }
  void disconnect() override { real_.disconnect(); }
  void update(float seconds) override { real_.update(seconds); }
  const host::wire::Frame& onMsg() const override { return real_.onMsg(); }
  void onMsgClean() override { real_.onMsgClean(); }
  void sendMsg(const google::protobuf::Message& message) override { real_.sendMsg(message); }

 private:
  host::Session& real_;
};

}  // namespace parlour::test
