#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/Random.h"
#include "standin/core/Day.h"
#include "standin/core/HttpApi.h"
#include "standin/core/Server.h"

namespace parlour::standin {

class Standin;

// The state and the answers of one subject, such as the mailbox. An area registers its handlers in its constructor and
// itself with STANDIN_AREA; others reach it as `standin.area<Mailbox>()`.
//
//   class Mailbox : public Area {
//    public:
//     explicit Mailbox(Standin& standin) : Area(standin) {
//       http.on("message/show", [](const HttpCall& call) { return listOf(call.account().state<Mails>()); });
//       login.on<pb::Ask_3_1>([](Peer& peer, const auto& request) { peer.send(answerTo(request)); });
//       login.onLogon([](Peer& peer) { peer.send(Command{20, 204}); });
//     }
//   };
//   STANDIN_AREA(Mailbox);
class Area : public Owner {
 protected:
  explicit Area(Standin& owner);

  void after(double seconds, Timers::Task task);
  void every(double seconds, Timers::Task task);

  Standin& standin;
  Server& login;
  Server& game;
  HttpApi& http;
  Accounts& accounts;
};

// Everything that the client talks to, on loopback and in memory: the login server, the game servers, the HTTP API and
// the development service. It does nothing outside `poll`, and for a seed it repeats itself exactly.
class Standin {
 public:
  struct Options {
    std::uint64_t seed = 1;
    std::filesystem::path resources = {};  // the baked assets, where its pictures are
    bool keepHistory = false;
  };

  Standin(const host::Clock& clock, Options options);
  ~Standin();

  // Takes what has arrived, runs the timers that are due and sends what there is to send.
  void poll();

  // The settings that point a client at this stand-in.
  std::map<std::string, std::string> clientSettings() const;

  // The account of the first person to log on.
  Account& player() { return accounts.player(); }
  std::int64_t now() const { return clock.seconds(); }
  // The day of the calendar by the local time of its clock, from which every daily count of an account begins again.
  Day today() const;
  // A source of chance of its own for each subject, so that what one draws never changes another's luck.
  Random randomFor(std::string_view subject) const;
  // A baked JSON file, for the tables that client and server have to agree on; null when it cannot be read.
  Json table(const std::string& resource) const;
  // The URL of a baked picture file, such as "standin/banner_1.png".
  std::string pictureUrl(const std::string& resource);

  template <class A>
  A& area() {
    const auto found = areas_.find(typeid(A));
    return static_cast<A&>(found != areas_.end() ? *found->second : adopt(typeid(A), std::make_unique<A>(*this)));
  }
  // Behind STANDIN_AREA.
  static bool registerArea(const char* name, void (*create)(Standin&));

 private:
  Area& adopt(std::type_index type, std::unique_ptr<Area> area);

  Options options_;
  Network network_;

 public:
  const host::Clock& clock;
  Timers timers;
  Accounts accounts;
  Server login;
  Server game;
  HttpApi http;
  const int loginPort;

 private:
  std::map<std::type_index, Area*> areas_;
  std::vector<std::unique_ptr<Area>> areasByAge_;
};

}  // namespace parlour::standin

#define STANDIN_AREA(Type)                               \
  [[maybe_unused]] static const bool kRegistered##Type = \
      ::parlour::standin::Standin::registerArea(#Type, [](::parlour::standin::Standin& s) { s.area<Type>(); })
