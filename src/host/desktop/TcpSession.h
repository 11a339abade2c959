#pragma once

#include <cstdint>
#include <deque>
#include <memory>

#include "host/Session.h"

namespace parlour::host {

// A session over TCP. The frame loop calls `poll` to move bytes; messages then wait until the client asks for them
// with `update`, so nothing ever runs off the UI thread or at a moment that the client did not choose.
class TcpSession : public Session {
 public:
  // The label names the peer in the log.
  explicit TcpSession(std::string label);
  ~TcpSession() override;

  void create() override {}
  void destroy() override;
  void registerScriptHandler(std::function<void()> handler) override { handler_ = std::move(handler); }
  void unregisterScriptHandler() override { handler_ = nullptr; }

  void connect(const std::string& address, int port) override;
  bool isconnect() const override;
  bool isTryingToConnect() const override;
  void stoptryingtoconnect() override;
  void disconnect() override;

  void update(float seconds) override;
  const wire::Frame& onMsg() const override { return current_; }
  void onMsgClean() override { current_ = {}; }
  void sendMsg(const google::protobuf::Message& message) override;

  // Connects, writes and reads as far as is possible without waiting. Never calls the handler.
  void poll();

  // Of the current connection; all 0 without one. Bytes count as sent once `sendMsg` has accepted them.
  std::uint64_t bytesSent() const;
  std::uint64_t bytesReceived() const;
  int localPort() const;
  // Unlike `isconnect`, false as soon as the peer has closed.
  bool isOpen() const;
  // Messages that wait for `update`.
  std::size_t waiting() const { return inbox_.size(); }

 private:
  class Link;

  std::string label_;
  std::function<void()> handler_;
  std::unique_ptr<Link> link_;
  std::unique_ptr<Link> parting_;  // the previous link, while its last bytes go out
  std::deque<wire::Frame> inbox_;
  wire::Frame current_;
  // The last message sent, kept for the room of its strings.
  wire::Frame outgoing_;
  std::string outgoingBytes_;
};

}  // namespace parlour::host
