#include "standin/core/Server.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/Log.h"
#include "host/wire/Codec.h"

namespace parlour::standin {
namespace {

constexpr Command kHeartbeat{500, 500};

}  // namespace

Server::Server(std::string name, Network& network, bool keepHistory)
    : name_(std::move(name)), network_(network), keepHistory_(keepHistory) {
  on(kHeartbeat, [](Peer& peer) { peer.send(kHeartbeat); });
}

int Server::listen(int serverId) {
  return network_.listen([this, serverId](std::shared_ptr<Socket> socket) { accept(std::move(socket), serverId); });
}

void Server::accept(std::shared_ptr<Socket> socket, int serverId) {
  Peer& peer = peers_.emplace_back(socket, serverId);
  peer.stalled_ = link_ == Link::Stalled;
  peer.onSent_ = onSent;
  socket->onBytes = [this, &peer](std::string_view bytes) {
    peer.bytesIn_ += bytes.size();
    peer.reader_.feed(bytes);
    readFrames(peer);
  };
  socket->onClosed = [&peer] { peer.closed_ = true; };
  if (link_ == Link::Down) peer.close();
}

void Server::poll() {
  removeClosed();
  for (Peer& peer : peers_) peer.flush();
}

void Server::readFrames(Peer& peer) {
  while (!peer.stalled_ && !peer.closed_) {
    const auto frame = peer.reader_.next();
    if (!frame) break;
    const bool empty = frame->name == host::wire::kEmptyMessage;
    std::shared_ptr<const Message> body = empty ? nullptr : host::wire::decode(*frame);
    if (!empty && !body) continue;
    const Incoming in({frame->mainId, frame->subId}, std::move(body));
    if (keepHistory_) history_.push_back(in);
    if (withheldKeys_.contains(in.key())) {
      withheld_.emplace_back(&peer, in);
    } else {
      route(peer, in);
    }
  }
  if (peer.reader_.broken()) peer.close();
}

void Server::route(Peer& peer, const Incoming& in) {
  const std::string key = in.key();
  if (!peer.isLoggedOn() && !logonRequests_.contains(key)) return;
  const auto found = handlers_.find(key);
  // A copy, because a handler may replace itself.
  const Handler handler = found == handlers_.end() ? other_ : found->second;
  if (!handler) return logWarning("The stand-in's {} server has no answer to {}", name_, key);
  try {
    handler(peer, in);
  } catch (const std::exception& error) {
    logError("The stand-in's {} server failed on {}: {}", name_, key, error.what());
  }
}

void Server::removeClosed() {
  for (auto peer = peers_.begin(); peer != peers_.end();) {
    if (!peer->closed_) {
      ++peer;
      continue;
    }
    if (peer->isLoggedOn()) {
      for (const Hook& hook : logoffHooks_) hook(*peer);
    }
    std::erase_if(withheld_, [&](const auto& request) { return request.first == &*peer; });
    peer = peers_.erase(peer);
  }
}

void Server::on(Command command, Hook handler) {
  handlers_[Incoming::keyOf(command)] = [handler](Peer& peer, const Incoming&) { handler(peer); };
}

void Server::admit(Peer& peer, Account& account) {
  for (Peer& older : peers_) {
    if (&older == &peer || older.account_ != &account) continue;
    older.account_ = nullptr;
    older.close();
  }
  peer.account_ = &account;
}

void Server::greet(Peer& peer) {
  for (const Hook& hook : logonHooks_) hook(peer);
}

Peer* Server::peerOf(const Account& account) {
  const auto found =
      std::ranges::find_if(peers_, [&](const Peer& peer) { return peer.account_ == &account && !peer.closed_; });
  return found == peers_.end() ? nullptr : &*found;
}

void Server::send(const Account& account, const Outgoing& message) {
  if (Peer* peer = peerOf(account)) peer->send(message);
}

void Server::push(const Outgoing& message) {
  for (Peer& peer : peers_) peer.send(message);
}

void Server::pushBytes(std::string_view bytes) {
  for (Peer& peer : peers_) peer.sendBytes(bytes);
}

bool Server::isConnected() const { return !std::ranges::all_of(peers_, &Peer::closed_); }

int Server::countOf(const std::string& key) const {
  return static_cast<int>(std::ranges::count(history_, key, &Incoming::key));
}

const Incoming& Server::lastOf(const std::string& key) const {
  const auto found = std::ranges::find(history_.rbegin(), history_.rend(), key, &Incoming::key);
  if (found == history_.rend()) throw std::out_of_range("The " + name_ + " server has received no " + key);
  return *found;
}

void Server::release() {
  withheldKeys_.clear();
  for (const auto& [peer, in] : std::exchange(withheld_, {})) route(*peer, in);
}

void Server::cut() {
  for (Peer& peer : peers_) peer.close();
}

void Server::stall() { setLink(Link::Stalled); }

void Server::takeDown() {
  setLink(Link::Down);
  cut();
}

void Server::restore() {
  setLink(Link::Up);
  for (Peer& peer : peers_) readFrames(peer);
}

void Server::setLink(Link link) {
  link_ = link;
  for (Peer& peer : peers_) {
    peer.flush();
    peer.stalled_ = link == Link::Stalled;
  }
}

std::vector<Server::Traffic> Server::traffic() const {
  std::vector<Traffic> open;
  for (const Peer& peer : peers_) {
    const std::size_t aboutToGo = peer.stalled_ ? 0 : peer.unsent_.size();
    if (!peer.closed_) open.push_back({peer.socket_->remotePort(), peer.bytesIn_, peer.bytesOut_ + aboutToGo});
  }
  return open;
}

}  // namespace parlour::standin
