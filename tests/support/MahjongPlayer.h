#pragma once

#include "client/app/Game/mj/scene/MahjongScene.h"
#include "standin/games/mahjong/Mahjong.h"
#include "support/Rig.h"

namespace parlour::test {

// The player at a mahjong table. He decides as a bot would, but makes every move by touching the screen, and can tell
// where the screen differs from the dealer's table.
class MahjongPlayer {
 public:
  explicit MahjongPlayer(Rig& rig);

  // These log in and go to the table directly, past the screens that lead there.
  void createRoom(int kind, const standin::Rules& rules);
  void createRoomFromTheLobby(int kind, const standin::Rules& rules);
  void enter(const standin::Room& freeTableOrMatch);

  // Lets time pass until the hand waits for him and the screen has come to rest. False when it has ended instead.
  bool awaitMove();
  // Whatever is asked of him: the swap, the missing suit, an answer or a discard.
  void move();
  // From the deal, or from where the hand stands. He checks the screen before each move, and throws at a difference.
  void playHand();

  void chooseSuit(int suit);
  // By two taps.
  void discard(mj::TileValue tile);
  // The middle of a tile of his hand.
  Vec2 placeOf(mj::TileValue tile) const;
  // Cuts the link and waits for the restored table. The hand stands still meanwhile.
  void reconnect();
  // Silences the link, so that the client gives it up, and answers again once the time is over. The hand stands still
  // meanwhile.
  void silence(double seconds);

  // Hands, melds, discards, wins, scores and the wall, as one line for each chair. A tile that he cannot see is 00.
  std::string onScreen() const;
  std::string atDealer() const;
  testing::AssertionResult seesTheDealersTable() const;

  mj::MahjongScene& scene() const;
  standin::Table& table() const;
  int chair() const { return *table().chairOf(rig_.standin.player()); }

  standin::Mahjong& dealer;

 private:
  const standin::mahjong::Player& self() const { return dealer.hand().players.at(chair()); }
  bool isAsked() const;
  void rejoin(const std::function<void()>& loseTheLink);
  void answer(const standin::mahjong::Choice& choice);

  Rig& rig_;
  Player& player_;
};

}  // namespace parlour::test
