#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace parlour::standin {

inline constexpr const char* kLoopback = "127.0.0.1";

// One accepted TCP connection. It lives for as long as someone holds it or the other side keeps it open.
class Socket {
 public:
  virtual ~Socket() = default;

  virtual void write(std::string_view bytes) = 0;
  // What was written before still goes out. `onClosed` is not called for a close from this side.
  virtual void close() = 0;
  virtual int remotePort() const = 0;

  std::function<void(std::string_view bytes)> onBytes;
  std::function<void()> onClosed;
};

// The loopback listeners and their connections. Nothing blocks, and nothing calls back outside `poll`.
class Network {
 public:
  using AcceptHandler = std::function<void(std::shared_ptr<Socket>)>;

  Network();
  ~Network();

  // Listens on a free port and returns it.
  int listen(AcceptHandler onAccept);
  void poll();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace parlour::standin
