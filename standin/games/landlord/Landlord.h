#pragma once

#include <deque>

#include "client/app/Game/land/rules/DDZGameLogic.h"
#include "standin/Standin.h"

namespace parlour::standin {

// One hand of Dou Di Zhu as the referee sees it.
struct LandlordHand {
  enum class Phase { Over, Bidding, Grabbing, Doubling, Playing };
  static constexpr int kNobody = 65535;

  struct Player {
    land::Cards cards;
    bool trustee = false;
    bool open = false;
    int called = land::kNoBid;
    int grabbed = land::kNoBid;
    int doubled = 0;  // 0 until chosen, then 1 to 3
    int plays = 0;
    int bombs = 0;
  };

  Phase phase = Phase::Over;
  std::array<Player, land::GAME_PLAYER> players;
  land::Cards bottom;
  int firstCaller = 0;
  int current = kNobody;
  int caller = kNobody;
  int landlord = kNobody;
  int bid = 0;
  int multiple = 1;
  // The play to beat, and whose it is. Empty for a lead.
  land::Cards table;
  int tableOwner = kNobody;
};

// Dou Di Zhu, classic and happy.
class Landlord : public Area {
 public:
  struct Deal {
    // Seventeen cards for the person, who calls first, as many for each chair after him, and the bottom three.
    land::Cards deck;
  };

  explicit Landlord(Standin& owner);

  // The hand at the account's table. Throws when there is none.
  const LandlordHand& handOf(const Account& account);

  // For tests: the next hands that a person plays, and whether the bots ever ask to be the landlord.
  std::deque<Deal> stackedDeals;
  bool botsBid = true;
};

}  // namespace parlour::standin
