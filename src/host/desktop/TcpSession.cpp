/*
 * Runs non-blocking TCP connections from the frame loop. Polling drives a link through name
 * lookup, connecting, writing and reading, and collects whole frames in the inbox; update later
 * hands them to the handler one at a time through current_. Disconnecting an open link moves it to
 * parting_, where polling keeps it going until it closes, while a new link may already be in use.
 * Only a name lookup runs on another thread, and it shares nothing with the link but a future.
 */
#include "host/desktop/TcpSession.h"

#include <array>
#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <future>
#include <thread>
#include <utility>

#include "engine/Log.h"
#include "host/wire/Codec.h"

namespace parlour::host {

namespace {

using asio::ip::tcp;
using Endpoints = std::vector<tcp::endpoint>;

// Limits that keep a flooding or a deaf peer from stalling the frame or filling the memory.
constexpr std::size_t kMaxReadPerPoll = 2 * wire::kMaxFrameLength;
constexpr std::size_t kMaxUnsent = 8 * wire::kMaxFrameLength;
// Checked before a read, so a single poll may still carry the inbox past it.
constexpr std::size_t kMaxWaiting = 1024;

// A name lookup cannot be cancelled. It gets a thread that nobody waits for, or giving up an attempt would hold the
// frame until the name server answers.
std::future<Endpoints> lookUp(const std::string& name, std::uint16_t port) {
  // Name and port are copied because the thread may outlive the link that asked. Dropping the
  // future of a packaged_task does not wait for the result, as one from std::async could.
  std::packaged_task<Endpoints()> task([name, port] {
    asio::io_context context;
    // A failed lookup yields an empty list, which poll reports as an unknown name.
    std::error_code unknown;
    const auto found = tcp::resolver(context).resolve(name, std::to_string(port), unknown);
    return Endpoints(found.begin(), found.end());
  });
  auto result = task.get_future();
  std::thread(std::move(task)).detach();
  return result;
}

}  // namespace

// One attempt to connect and the connection that comes of it.
class TcpSession::Link {
 public:
  enum class State { Connecting, Open, Closed };

  // A numeric address needs no lookup and starts connecting at once, though the outcome only
  // arrives in poll.
  Link(std::string peer, const std::string& address, std::uint16_t port) : peer_(std::move(peer)) {
    std::error_code notNumeric;
    const auto ip = asio::ip::make_address(address, notNumeric);
    if (notNumeric) {
      lookUp_ = lookUp(address, port);
    } else {
      connectTo({tcp::endpoint(ip, port)});
    }
  }

  const std::string& peer() const { return peer_; }
  State state() const { return state_; }
  std::uint64_t sent() const { return sent_; }
  std::uint64_t received() const { return received_; }
  int localPort() const { return localPort_; }

  void poll() {
    if (lookUp_.valid()) {
      // Returning here also keeps context_ from being polled with no work, which would stop it and
      // leave the later connect unfinished.
      if (lookUp_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
      const Endpoints found = lookUp_.get();
      found.empty() ? fail("the name is unknown") : connectTo(found);
    }
    if (state_ == State::Connecting) context_.poll();
    write();
  }

  void send(const std::string& bytes) {
    sent_ += bytes.size();
    unsent_ += bytes;
    write();
    // Checked after the write, so only what the socket would not take counts against the limit.
    if (unsent_.size() > kMaxUnsent) fail("the peer has stopped reading");
  }

  // Whole frames are taken out before the state is looked at, so those that arrived just ahead of
  // a close still reach the inbox.
  void receiveInto(std::deque<wire::Frame>& inbox) {
    read([this](std::string_view bytes) { reader_.feed(bytes); });
    while (auto frame = reader_.next()) inbox.push_back(std::move(*frame));
    if (reader_.broken() && state_ == State::Open) fail("a frame has an impossible length");
    if (state_ == State::Closed && !reader_.broken() && reader_.buffered() > 0) {
      logWarning("{}: the last frame was cut short", peer_);
      // An emptied reader keeps the warning from coming back in every poll.
      reader_ = {};
    }
  }

  // Closing a socket with unread input resets it and loses what is still on its way out, so a link that is no longer
  // wanted finishes writing, says goodbye and reads on until the peer has closed too.
  void part() {
    parting_ = true;
    write();
    std::error_code ignored;
    if (unsent_.empty()) socket_.shutdown(tcp::socket::shutdown_send, ignored);
    read([](std::string_view) {});
  }

 private:
  void connectTo(const Endpoints& endpoints) {
    // The callback runs only inside context_.poll, on the polling thread, so it needs no lock.
    asio::async_connect(socket_, endpoints, [this](std::error_code error, const tcp::endpoint&) {
      if (!error) socket_.non_blocking(true, error);
      if (!error) socket_.set_option(tcp::no_delay(true), error);
      if (!error) localPort_ = socket_.local_endpoint(error).port();
      state_ = State::Open;
      if (error) return fail("cannot connect: " + error.message());
      logInfo("{}: connected", peer_);
    });
  }

  void write() {
    while (state_ == State::Open && !unsent_.empty() && writable_) {
      std::error_code error;
      unsent_.erase(0, socket_.write_some(asio::buffer(unsent_), error));
      if (error == asio::error::would_block) return;
      // The peer's last words may still be unread, so it is left to `read` to find the connection closed.
      if (error) writable_ = false;
    }
  }

  void read(const std::function<void(std::string_view)>& take) {
    // The total is checked before each chunk, so one call can pass the limit by less than a chunk
    // of 16384 bytes.
    for (std::size_t total = 0; state_ == State::Open && total < kMaxReadPerPoll;) {
      std::error_code error;
      const std::size_t count = socket_.read_some(asio::buffer(chunk_), error);
      if (error == asio::error::would_block) return;
      if (error) return fail(error == asio::error::eof ? "closed by the peer" : error.message());
      take({chunk_.data(), count});
      total += count;
      received_ += count;
    }
  }

  void fail(const std::string& reason) {
    if (!parting_) logWarning("{}: {}", peer_, reason);
    state_ = State::Closed;
    std::error_code ignored;
    socket_.close(ignored);
  }

  std::string peer_;
  // Must be declared ahead of socket_, which is built on it and destroyed before it.
  asio::io_context context_;
  std::future<Endpoints> lookUp_;
  tcp::socket socket_{context_};
  State state_ = State::Connecting;
  bool writable_ = true;
  bool parting_ = false;
  std::array<char, 16384> chunk_{};
  wire::FrameReader reader_;
  std::string unsent_;
  std::uint64_t sent_ = 0;
  std::uint64_t received_ = 0;
  int localPort_ = 0;
};

TcpSession::TcpSession(std::string label) : label_(std::move(label)) {}

// Defined here because deleting a Link needs its full type, which the header lacks.
TcpSession::~TcpSession() = default;

void TcpSession::destroy() {
  unregisterScriptHandler();
  disconnect();
}

void TcpSession::connect(const std::string& address, int port) {
  disconnect();
  std::string peer = fmt::format("{} at {}:{}", label_, loggable(address), port);
  // Ports run from 1 to 65535: 0, -1 and 65536 all end here, with the old connection already given
  // up and no new link.
  if (address.empty() || port == 0 || !std::in_range<std::uint16_t>(port)) {
    logWarning("{}: not an address", peer);
    return;
  }
  logInfo("{}: connecting", peer);
  link_ = std::make_unique<Link>(std::move(peer), address, static_cast<std::uint16_t>(port));
}

bool TcpSession::isOpen() const { return link_ && link_->state() == Link::State::Open; }

// Stays true after the peer has closed until update has handed out the last messages.
bool TcpSession::isconnect() const { return isOpen() || (link_ && !inbox_.empty()); }

bool TcpSession::isTryingToConnect() const { return link_ && link_->state() == Link::State::Connecting; }

void TcpSession::stoptryingtoconnect() {
  if (!isTryingToConnect()) return;
  logInfo("{}: no longer trying to connect", link_->peer());
  link_.reset();
}

void TcpSession::disconnect() {
  if (isOpen()) logInfo("{}: closed by the client", link_->peer());
  if (isTryingToConnect()) logInfo("{}: no longer trying to connect", link_->peer());
  if (link_ && link_->state() == Link::State::Open) {
    // An earlier link that is still parting is dropped by this assignment.
    parting_ = std::move(link_);
    parting_->part();
  }
  link_.reset();
  // current_ is left as it is, since the caller may be a handler that is still reading it.
  inbox_.clear();
}

void TcpSession::update(float /*seconds*/) {
  // A handler that disconnects empties the inbox, which ends the loop.
  while (handler_ && !inbox_.empty()) {
    current_ = std::move(inbox_.front());
    inbox_.pop_front();
    const auto handler = handler_;  // it may unregister itself
    runProtected("the handler of " + current_.name, handler);
    onMsgClean();
  }
}

void TcpSession::sendMsg(const google::protobuf::Message& message) {
  if (!link_ || link_->state() != Link::State::Open) return;
  if (!wire::encode(message, outgoing_)) return;
  if (wire::pack(outgoing_, outgoingBytes_)) {
    link_->send(outgoingBytes_);
  } else {
    logError("{}: {} is too long to send", label_, outgoing_.name);
  }
}

void TcpSession::poll() {
  if (parting_) {
    parting_->part();
    if (parting_->state() == Link::State::Closed) parting_.reset();
  }
  if (!link_) return;
  link_->poll();
  if (inbox_.size() < kMaxWaiting) link_->receiveInto(inbox_);
}

std::uint64_t TcpSession::bytesSent() const { return link_ ? link_->sent() : 0; }

std::uint64_t TcpSession::bytesReceived() const { return link_ ? link_->received() : 0; }

int TcpSession::localPort() const { return link_ ? link_->localPort() : 0; }

}  // namespace parlour::host
