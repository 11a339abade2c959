#pragma once

#include <list>

#include "standin/games/Table.h"

namespace parlour::standin {

// What one type of room does about the requests that all game servers share.
class Venue {
 public:
  struct SitDown {
    int table = kNowhere;
    std::string password = {};
    bool openCards = false;
  };

  virtual ~Venue() = default;

  // After the logon, also one that returns to a table.
  virtual void welcome(Account&, const Room&) {}
  virtual void sitDown(Account& account, const Room& room, const SitDown& request) = 0;
  virtual void standUp(Account& account, const Room& room) = 0;
  // The player no longer wants to wait for a table.
  virtual void withdraw(Account&, const Room&) {}
  virtual void ready(Table&, int /*chair*/) {}
  virtual void wentOffline(Table&, int /*chair*/) {}
};

// The door of every game server, and the keeper of their tables. It logs players on, takes them back to the seat that
// they lost, relays chat, and passes the rest to the room's venue or to the table's dealer.
class Tables : public Area {
 public:
  explicit Tables(Standin& owner);

  // A later dealer for a kind replaces the earlier one. A kind without one refuses every logon.
  void deal(std::initializer_list<int> gameKinds, const DealerFactory& factory);
  const DealerFactory* dealerFor(int kind) const;
  void host(RoomType type, Venue& venue) { venues_[type] = &venue; }
  // For what a hand earns besides its score. Runs after every hand, before the room goes on.
  void onHandEnded(std::function<void(Table&)> hook) { handHooks_.push_back(std::move(hook)); }
  // For what a hand that counts earns: runs after the player's record has counted it, and so never for the hand that a
  // dissolution cuts short.
  void onHandCounted(std::function<void(Table&)> hook) { countHooks_.push_back(std::move(hook)); }

  Table& open(const Room& room, const Rules& rules);
  // A table of bots with this player in `playerChair`, all ready.
  Table& openWithBots(const Room& room, Account& player, std::int64_t startingScore = 0);
  // Null when the account has no seat.
  Table* tableOf(const Account& account);
  // Closes the player's table, if he has one, which tells him that all have left it.
  void breakUp(const Account& player);
  void refuse(const Account& account, const std::string& reason);

  // Where a person is seated when there is a choice. Beyond the last chair it counts round.
  int playerChair = 2;

 private:
  void logOn(Peer& peer, UserId userId, const std::string& password);
  std::optional<std::string> obstacle(const Account& account, const Room& room);
  void routeToVenues();
  void routeToTables();
  const Room& roomOf(const Peer& peer);
  Venue& venueOf(const Room& room) { return *venues_.at(room.type); }
  void atTable(const Peer& peer, const std::function<void(Table&, int chair)>& act);

  std::map<int, DealerFactory> dealers_;
  std::map<RoomType, Venue*> venues_;
  std::vector<std::function<void(Table&)>> handHooks_, countHooks_;
  std::list<Table> tables_;
  int tablesOpened_ = 0;
};

}  // namespace parlour::standin
