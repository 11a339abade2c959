#pragma once

#include <deque>

#include "standin/Standin.h"

namespace parlour::standin {

// The game kinds of the protocol.
namespace kinds {
inline constexpr int kHappyLandlord = 199, kLandlord = 200, kBloodBattle = 201, kBloodFlow = 202, kJiangxi = 205,
                     kFishing = 603;
}

enum class RoomType { Private, Free, TimedMatch, EliminationMatch, Gold };

// The house rules of a table, in the numbers of the protocol.
struct Rules {
  int subGame = 0;
  int playRule = 0;  // bits
  int cap = 0;
  int hands = 1;  // of a private room, or of one round of a match
};

// One game server of the room list. Tests may change one before the logon that lists it.
struct Room {
  int kind = 0;
  RoomType type = RoomType::Private;
  std::string name;
  Rules rules = {};
  int level = 0;
  std::int64_t cellScore = 1;
  std::int64_t minGold = 0, maxGold = 0;  // 0: no limit

  // Of a match.
  int node = 0;  // the tab of the hall
  Currency feeCurrency = Currency::Gold;
  std::int64_t fee = 0;
  int limitId = 0;                  // above 0: entered with one of the day's free entries
  std::vector<int> field = {};      // the players in each round
  std::vector<Reward> prizes = {};  // by rank

  int id = 0;
  int port = 0;

  bool isMatch() const { return type == RoomType::TimedMatch || type == RoomType::EliminationMatch; }
  bool playsForGold() const { return type == RoomType::Free || type == RoomType::Gold; }
};

// The game servers and their matches, as the login server lists them. Each has a port of its own, because nothing in a
// game server's logon says which one is meant.
class RoomList : public Area {
 public:
  explicit RoomList(Standin& owner);

  Room& add(Room room);
  Room* find(int serverId);
  // The first room of this kind and type, of any level if that is 0. Throws when there is none.
  Room& get(int kind, RoomType type, int level = 0);
  // Both lists.
  void sendTo(Peer& peer) const;
  // The match list alone, whose free entries are those that the account has left today, as after one is used.
  void sendMatchesTo(Account& account) const;

  std::deque<Room> rooms;

 private:
  void addFreeTables(int kind, Rules rules, int levels);
  void addMatches(int kind, Rules rules, int chairs);
};

// Writes a prize as the four comma lists that the match list and the match result share.
template <class Prize>
void writePrize(const Reward& reward, Prize& prize) {
  const auto write = [](const auto& amounts, std::string& ids, std::string& numbers) {
    for (const auto& [id, amount] : amounts) {
      ids += (ids.empty() ? "" : ",") + std::to_string(static_cast<int>(id));
      numbers += (numbers.empty() ? "" : ",") + std::to_string(amount);
    }
    if (amounts.empty()) ids = numbers = "0";
  };
  write(reward.currencies, *prize.mutable_dwrewardcurrencytype(), *prize.mutable_lrewardcurrencynum());
  write(reward.props, *prize.mutable_dwrewardproptype(), *prize.mutable_lrewardpropnum());
}

}  // namespace parlour::standin
