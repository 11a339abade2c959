#pragma once

#include "client/app/Game/land/HandSelection.h"
#include "client/app/Game/land/Operators.h"
#include "client/app/Game/land/banker.h"
#include "client/app/Game/land/cardplayer.h"

namespace parlour::land {

// The middle of the table: the three seats' cards, the clock, the player's buttons and the trick that is being played.
// The scene tells it what has happened, by seat. What it is told of `kNoSeat` it ignores.
class DDZGameView {
 public:
  // `root` is the layout's "Panel_root", as wide as the screen.
  DDZGameView(Node* root, const LandConfig& config, bool replay);

  DDZPoker& area(Seat seat) const { return *card2d_.at(seat - 1); }
  void clearView();
  void hideAllPokerInfo();
  void hideCardCounts();
  // Puts away all that only a running hand needs.
  void endHand();

  // A hand that is already shown is not drawn again.
  void initHandCard(Seat seat, const Cards& cards, bool deal = false);
  void addCards(Seat seat, const Cards& cards);

  void callScore(Seat caller, Seat next, int bid, int currentScore);
  void callString(Seat caller, Seat next, int action);
  void outCard(Seat seat, const Cards& cards, Seat next);
  // Lays a play on the table without taking it from a hand, as a snapshot needs.
  void showPlay(Seat seat, const Cards& cards);
  void passNextPlayer(Seat passer, Seat next);
  // A pass of the play on the table that came before a snapshot.
  void showPassed(Seat passer);
  void promptPlayer(int seconds, bool mayOpenCards);
  void showOtherPlayerClock(Seat seat, int seconds);
  void trustee(Seat seat, bool on);

 private:
  std::array<DDZPoker*, GAME_PLAYER> addAreas();
  void listenToTouches();
  void clearTable(Seat seat);

  Node* root_;
  const LandConfig& config_;
  bool replay_;
  std::array<DDZPoker*, GAME_PLAYER> card2d_ = addAreas();
  DDZClock clock_{root_->child("Node_clock")};
  HandSelection selection_{area(kOwnSeat)};
  Node* tuoguanNode_ = root_->child("Node_tuoguan");
  Widget* tuoguanBtn_ = root_->child<Widget>("Button_tuoguan");

  // The trick.
  Seat _outIdx = kNoSeat;
  Cards _outCard;
  int _passCount = 0;
  int _daniIndex = 0;
  bool isTrustee_ = false;

 public:
  Operators operators{root_->child("Node_operator"), clock_, area(kOwnSeat), config_, replay_};
  Banker banker{root_->child("top_bar")};
  CardPlayer cardplayer{root_->child("Node_operator/Node_card_player"),
                        root_->child<Widget>("Node_operator/Button_card_player")};
};

}  // namespace parlour::land
