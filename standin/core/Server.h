#pragma once

#include <functional>
#include <list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "standin/core/Peer.h"

namespace parlour::standin {

// The login server, or all the game servers together: routes each message to its handler, answers heartbeats and
// ignores whatever comes before the logon. Tests read what it received, push messages through it and break its links.
class Server {
 public:
  using Handler = std::function<void(Peer&, const Incoming&)>;
  using Hook = std::function<void(Peer&)>;

  // Only with `keepHistory` is there anything for `count`, `all` and `last` to find.
  Server(std::string name, Network& network, bool keepHistory);

  // Opens one more free port, whose peers carry this server id.
  int listen(int serverId = 0);
  void poll();

  // Answering. A later handler replaces an earlier one, so a test can give an answer of its own.
  template <class M>
  void on(std::function<void(Peer&, const M&)> handler) {
    handlers_[Incoming::keyOf<M>()] = [handler](Peer& peer, const Incoming& in) { handler(peer, *in.as<M>()); };
  }
  void on(Command command, Hook handler);
  // For the messages that log on, which need no logon before them.
  template <class M>
  void onLogonRequest(std::function<void(Peer&, const M&)> handler) {
    on<M>(std::move(handler));
    logonRequests_.insert(Incoming::keyOf<M>());
  }
  // Takes what no handler does.
  void onOther(Handler handler) { other_ = std::move(handler); }
  // Runs at every logon, after the lists and before the message that completes it.
  void onLogon(Hook hook) { logonHooks_.push_back(std::move(hook)); }
  // Runs when a logged-on connection has ended, unless a newer one of the same account took its place.
  void onLogoff(Hook hook) { logoffHooks_.push_back(std::move(hook)); }

  // Logs the peer on, in place of any older connection of the account. `greet` then runs the logon hooks.
  void admit(Peer& peer, Account& account);
  void greet(Peer& peer);

  // Null while the account is not logged on here.
  Peer* peerOf(const Account& account);
  // Dropped while the account is not logged on here.
  void send(const Account& account, const Outgoing& message);
  // To every connection.
  void push(const Outgoing& message);
  void pushBytes(std::string_view bytes);
  bool isConnected() const;

  // What has been received, answered or not.
  template <class M>
  std::vector<M> all() const {
    std::vector<M> found;
    for (const Incoming& in : history_) {
      if (const M* message = in.as<M>()) found.push_back(*message);
    }
    return found;
  }
  // Throws when there has been none.
  template <class M>
  M last() const {
    return *lastOf(Incoming::keyOf<M>()).template as<M>();
  }
  template <class M>
  int count() const {
    return countOf(Incoming::keyOf<M>());
  }
  int count(Command command) const { return countOf(Incoming::keyOf(command)); }
  const std::vector<Incoming>& history() const { return history_; }

  // Leaves these requests unanswered until `release`, which answers those whose connection is still there.
  template <class M>
  void withhold() {
    withheldKeys_.insert(Incoming::keyOf<M>());
  }
  void withhold(Command command) { withheldKeys_.insert(Incoming::keyOf(command)); }
  void release();

  // Closes the present connections; new ones work.
  void cut();
  // Connections, also new ones, stay open and silent until `restore`.
  void stall();
  // Closes the present connections, and each new one until `restore`.
  void takeDown();
  void restore();

  // Overhears the messages of the connections that are made from now on.
  std::function<void(const Outgoing&)> onSent;

  // The bytes that have crossed one open connection, by which a test knows that nothing is under way.
  struct Traffic {
    int remotePort;
    std::size_t bytesIn, bytesOut;
  };
  std::vector<Traffic> traffic() const;

 private:
  enum class Link { Up, Stalled, Down };

  void accept(std::shared_ptr<Socket> socket, int serverId);
  void readFrames(Peer& peer);
  void route(Peer& peer, const Incoming& in);
  void removeClosed();
  void setLink(Link link);
  int countOf(const std::string& key) const;
  const Incoming& lastOf(const std::string& key) const;

  std::string name_;
  Network& network_;
  bool keepHistory_;
  Link link_ = Link::Up;
  std::list<Peer> peers_;
  std::map<std::string, Handler> handlers_;
  Handler other_;
  std::set<std::string> logonRequests_;
  std::vector<Hook> logonHooks_, logoffHooks_;
  std::vector<Incoming> history_;
  std::set<std::string> withheldKeys_;
  std::vector<std::pair<Peer*, Incoming>> withheld_;
};

}  // namespace parlour::standin
