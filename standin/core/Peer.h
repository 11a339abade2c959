#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "standin/core/Accounts.h"
#include "standin/core/Message.h"
#include "standin/core/Network.h"

namespace parlour::standin {

// One client's connection to a server. It ends with the connection, so what runs later keeps the account instead and
// sends through `Server::send`.
class Peer {
 public:
  Peer(std::shared_ptr<Socket> socket, int serverId) : socket_(std::move(socket)), serverId_(serverId) {}

  void send(const Outgoing& message);
  void sendBytes(std::string_view bytes);
  void close();

  bool isLoggedOn() const { return account_ != nullptr; }
  // Only once logged on, which every handler but those of the logon itself can count on.
  Account& account() const { return *account_; }
  // Which entry of the room list it has connected to; 0 on the login server.
  int serverId() const { return serverId_; }

 private:
  friend class Server;

  void flush();

  std::shared_ptr<Socket> socket_;
  int serverId_;
  std::function<void(const Outgoing&)> onSent_;
  Account* account_ = nullptr;
  host::wire::FrameReader reader_;
  std::string unsent_;
  std::size_t bytesIn_ = 0, bytesOut_ = 0;
  bool stalled_ = false;
  bool closed_ = false;
};

}  // namespace parlour::standin
