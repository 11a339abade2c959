#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "client/routes/NetMessage.h"
#include "engine/Owner.h"
#include "engine/Scheduler.h"
#include "host/Session.h"

namespace parlour {

// The ids of a command without a body.
struct Command {
  std::uint32_t main = 0;
  std::uint32_t sub = 0;

  bool operator==(const Command&) const = default;
};

inline constexpr Command kHeartbeat{500, 500};

// Sends the logon message once the connection is up.
using LogonCallback = std::function<void()>;

// What the two server sessions share: a connection of the host, the decoding of what arrives, and the heartbeat.
class Link : public Owner {
 public:
  // On iOS only while the phone also reports its network up.
  bool isconnect() const;
  bool isTryingToConnect() const { return session_.isTryingToConnect(); }
  void StopTryingConnect() { session_.stoptryingtoconnect(); }
  void destroy();

  void startSendHeart();
  virtual void stopSendHeart() { heartbeat_.cancel(); }

  // The wall clock in whole seconds.
  static std::int64_t getCurTimestamp();

  // The last sign of life. A screen that is slow to build sets it, so that its own delay is not taken for silence.
  std::int64_t heartTime = 0;
  // The latest heartbeat tick.
  std::int64_t curTime = 0;

  // "login server" or "game server", as the log calls it.
  const std::string& name() const { return name_; }

 protected:
  // The name begins each line that the link logs.
  Link(host::Session& session, std::string_view name) : session_(session), name_(name) {}

  void open();
  void close();
  void transmit(Command command);

  // Everything but the heartbeat's echo.
  virtual void onMessage(const NamedMessage& received) = 0;
  // The heartbeat has gone unanswered, and has stopped.
  virtual void onSilence() = 0;

  host::Session& session_;

 private:
  void receive();
  void sendHeart();

  std::string name_;
  Timer heartbeat_;
};

}  // namespace parlour
