#pragma once

#include "client/app/Game/land/DDZPoker.h"
#include "standin/games/Tables.h"
#include "standin/games/landlord/Landlord.h"
#include "support/Rig.h"

namespace parlour::test {

// Plays Dou Di Zhu for a rig's player, by touches.
class LandlordPlayer {
 public:
  explicit LandlordPlayer(Rig& rig) : dealer(rig.standin.area<standin::Landlord>()), rig_(rig), player_(rig.player) {}

  // The next hand gives the player these seventeen ranks and the first call; the bottom cards may be named too.
  void stack(std::string_view own, std::string_view bottom = "", std::string_view nextChair = "");

  // These log in if the client is not running. The first types the number of a bot's room into the lobby's keypad.
  void join(int kind, const standin::Rules& rules);
  void enter(const standin::Room& freeTableOrMatch);

  // The bots leave the calls to him, so that the first call is his; these wait for it, or bid three for him and wait
  // for his lead as the landlord.
  void joinToCall(int kind, const standin::Rules& rules);
  void joinToLead(int kind, const standin::Rules& rules);

  // Waits for the player's buttons. False when the hand has ended instead.
  bool awaitMove();
  // Takes the first hint, or passes. Before the play, he asks to be the landlord.
  void move();
  // Throws as soon as the screen differs from the dealer's table.
  void playHand();
  void sweep(int firstCard, int lastCard);

  land::DDZPoker& area(land::Seat seat) const;
  const standin::LandlordHand& hand() const { return dealer.handOf(rig_.standin.player()); }
  standin::Table& table() const;
  testing::AssertionResult seesTheDealersTable() const;

  standin::Landlord& dealer;

 private:
  void logInOnce();
  bool sees(std::string_view group) const;
  Vec2 placeOf(int card) const;
  void lead();

  Rig& rig_;
  Player& player_;
};

}  // namespace parlour::test
