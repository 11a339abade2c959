#pragma once

#include <set>

#include "standin/Standin.h"

namespace parlour::standin {

// The season pass: levels, permits, claims, the experience shop and exchange, and the rankings. Levels and prices come
// from the same two files that the client ships.
class Season : public Area {
 public:
  struct Standing {
    int level = 8;
    std::int64_t exp = 240;  // towards the next level; at the top, what there is to exchange
    int permit = 0;
    std::set<std::pair<int, int>> claimed;  // track and level
  };

  explicit Season(Standin& owner);

  Standing& standingOf(Account& account);
  // Climbs as far as the experience reaches, and tells the player.
  void addExp(Account& account, std::int64_t exp);
  int topLevel() const { return static_cast<int>(levels_.size()); }

  // Told at logon.
  std::int64_t startTime, endTime;
  bool isOff = false;

 private:
  void sendTimes(Peer& peer) const;
  void rewardHand(Account& account, bool won);
  void pushStanding(Account& account);
  void unlock(Peer& peer, int track);
  void claim(Peer& peer, int track, int level);
  void exchange(Peer& peer, int offerId);
  void sendRanking(Peer& peer, int isLast, int firstRank, int lastRank);
  Json order(const HttpCall& call);

  std::int64_t needOf(int level) const;
  std::int64_t totalExp(const Standing& standing) const;
  std::int64_t setting(const std::string& name) const;

  Json levels_, settings_;
};

}  // namespace parlour::standin
