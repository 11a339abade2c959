#pragma once

#include "standin/games/Tables.h"

namespace parlour::standin {

// Rooms that a player creates for room cards and others join by number. Bots take the free chairs after a moment, a
// hand is dealt whenever all are ready, and the room ends with its last hand or by a vote.
class PrivateRooms : public Area, private Venue {
 public:
  enum class BotVote { Agree, Refuse, Abstain };

  explicit PrivateRooms(Standin& owner);

  // The number of the room of this kind that a bot always keeps open: 100201, 100200 and so on.
  static std::string standingNumber(int kind) { return std::to_string(100000 + kind); }
  // Opens a room that a bot owns, with any rules, and returns its number.
  std::string openForGuests(int kind, const Rules& rules);
  // The number of the room that the account sits in.
  std::string numberOf(const Account& account);
  // Has the player in that chair, a bot for example, ask for the dismissal.
  void startVote(Table& table, int chair);

  // Until the first bot comes. Without it none do, and a test seats them with `Table::seatBot` and calls `dealIfReady`.
  std::optional<double> secondsUntilBots = 3;
  BotVote botVote = BotVote::Agree;
  void dealIfReady(Table& table);

 private:
  struct Vote : Owner {
    UserId requester = 0;
    std::int64_t deadline = 0;
    std::vector<bool> agreed;
  };
  struct Lease {
    Handle<Table> table;
    std::string number;
    std::string password;
    Account* owner = nullptr;
    int cardsPaid = 0;
    bool dealing = false;
    std::unique_ptr<Vote> vote = {};
  };

  void sitDown(Account& account, const Room& room, const SitDown& request) override;
  void standUp(Account& account, const Room& room) override;
  void ready(Table& table, int chair) override;
  void wentOffline(Table& table, int chair) override;

  void serveLookups();
  void serveRequests();
  void create(Peer& peer, const Rules& rules, const std::string& password);
  Lease& lease(const Room& room, const Rules& rules, Account& owner, std::string number);
  std::string freshNumber();
  Lease* findByNumber(const std::string& number);
  Lease* findStanding(const std::string& number);
  Lease* leaseOf(const Account& account);
  Lease& leaseOf(const Table& table) { return leases_.at(table.id()); }
  void sendRoomInfo(Table& table, int chair);
  void sendVote(Table& table, int chair);
  void inviteBots(Table& table, double seconds);
  void afterHand(Table& table);
  void castVote(Table& table, int chair, bool agree);
  void endVote(Table& table, bool dissolved);
  void cancel(Table& table);

  Tables& tables_ = standin.area<Tables>();
  RoomList& rooms_ = standin.area<RoomList>();
  Random random_ = standin.randomFor("room numbers");
  std::map<int, Lease> leases_;  // by table id
};

}  // namespace parlour::standin
