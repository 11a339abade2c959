#include "standin/core/Network.h"

#include <array>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>
#include <list>
#include <utility>

namespace parlour::standin {
namespace {

using asio::ip::tcp;

class TcpSocket : public Socket, public std::enable_shared_from_this<TcpSocket> {
 public:
  explicit TcpSocket(tcp::socket socket) : socket_(std::move(socket)) {
    asio::error_code ignored;
    socket_.set_option(tcp::no_delay(true), ignored);
    remotePort_ = socket_.remote_endpoint(ignored).port();
  }

  void write(std::string_view bytes) override {
    if (closing_) return;
    waiting_ += bytes;
    if (sending_.empty()) sendWaiting();
  }

  void close() override {
    closing_ = true;
    if (sending_.empty()) sendWaiting();
  }

  int remotePort() const override { return remotePort_; }

  // Reading goes on after `close` until the other side closes too: unread input would turn the close into a reset,
  // which may cost the client the last messages.
  void read() {
    socket_.async_read_some(asio::buffer(buffer_), [self = shared_from_this()](asio::error_code error, size_t size) {
      if (!error) {
        if (!self->closing_) self->onBytes({self->buffer_.data(), size});
        self->read();
      } else if (!std::exchange(self->closing_, true)) {
        self->onClosed();
      }
    });
  }

 private:
  void sendWaiting() {
    sending_ = std::exchange(waiting_, {});
    if (!sending_.empty()) {
      asio::async_write(socket_, asio::buffer(sending_),
                        [self = shared_from_this()](asio::error_code, size_t) { self->sendWaiting(); });
    } else if (closing_) {
      asio::error_code ignored;
      socket_.shutdown(tcp::socket::shutdown_send, ignored);
    }
  }

  tcp::socket socket_;
  int remotePort_ = 0;
  std::array<char, 4096> buffer_{};
  std::string sending_, waiting_;
  bool closing_ = false;
};

struct Listener {
  tcp::acceptor acceptor;
  Network::AcceptHandler onAccept;

  void accept() {
    acceptor.async_accept([this](asio::error_code error, tcp::socket accepted) {
      if (error == asio::error::operation_aborted) return;
      if (!error) {
        const auto socket = std::make_shared<TcpSocket>(std::move(accepted));
        onAccept(socket);
        socket->read();
      }
      accept();
    });
  }
};

}  // namespace

struct Network::Impl {
  asio::io_context context{1};
  std::list<Listener> listeners;
};

Network::Network() : impl_(std::make_unique<Impl>()) {}

Network::~Network() = default;

int Network::listen(AcceptHandler onAccept) {
  const tcp::endpoint anyPort(asio::ip::make_address(kLoopback), 0);
  Listener& listener =
      impl_->listeners.emplace_back(Listener{tcp::acceptor(impl_->context, anyPort, false), std::move(onAccept)});
  listener.accept();
  return listener.acceptor.local_endpoint().port();
}

void Network::poll() { impl_->context.poll(); }

}  // namespace parlour::standin
