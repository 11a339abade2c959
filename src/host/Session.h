#pragma once

#include <functional>
#include <string>

#include "host/wire/Frame.h"

namespace google::protobuf {
class Message;
}

namespace parlour::host {

// One connection to a server, carrying named messages. Nothing here blocks, and nothing calls back outside `update`.
class Session {
 public:
  virtual ~Session() = default;

  virtual void create() = 0;
  virtual void destroy() = 0;
  // The handler runs once for each received message, which it reads with `onMsg`.
  virtual void registerScriptHandler(std::function<void()> handler) = 0;
  virtual void unregisterScriptHandler() = 0;

  // Returns at once; poll `isconnect`. An earlier connection or attempt is dropped.
  virtual void connect(const std::string& address, int port) = 0;
  // Stays true until the messages that arrived before the peer closed have been handed over.
  virtual bool isconnect() const = 0;
  virtual bool isTryingToConnect() const = 0;
  virtual void stoptryingtoconnect() = 0;
  // What was sent before still goes out; what was received and not yet handled is dropped.
  virtual void disconnect() = 0;

  // Hands the received messages to the handler, and stops early when the handler disconnects or connects anew.
  virtual void update(float seconds) = 0;
  // The current message, for `wire::decode`; its name is empty when there is none.
  virtual const wire::Frame& onMsg() const = 0;
  virtual void onMsgClean() = 0;
  // Dropped while unconnected.
  virtual void sendMsg(const google::protobuf::Message& message) = 0;
};

}  // namespace parlour::host
