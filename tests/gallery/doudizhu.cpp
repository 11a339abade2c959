/*
 * Plays dou dizhu through LandlordPlayer and pictures the table at chosen moments, from the
 * bidding to the final score, plus a free table, a recharge and a replay. Cards and items are
 * arranged before joining, and awaitMove stops the play at the player's turn.
 */
#include "client/routes/Doudizhu.h"
#include "client/routes/Lobby.h"
#include "client/routes/TableScenes.h"
#include "gallery/Scene.h"
#include "proto/GameServerProtobuf.pb.h"
#include "support/LandlordPlayer.h"

namespace parlour::test {

GALLERY(DouDiZhuClassic) {
  LandlordPlayer cards(*this);
  // Seventeen cards, a full hand, then the three left over for the landlord. A fixed deal makes
  // the pictures repeatable.
  cards.stack("34567 99 JJJ QK AA 2 w 8", "W2T");
  cards.join(standin::kinds::kLandlord, {.subGame = 0, .playRule = land::kCardCounter, .cap = 64});
  shot("app.Game.wait.WaitLayer");
  cards.awaitMove();
  shot(routes::DDZGameScene, "bidding");
  // At most three moves, and fewer if no further turn comes.
  for (int move = 0; move < 3 && cards.awaitMove(); ++move) cards.move();
  cards.awaitMove();
  // The button depends on the state of play, so it is tapped only if present.
  if (player.seesNode("Node_outcard/btn_1")) player.tap("Node_outcard/btn_1");
  shot(routes::DDZGameScene);
  player.tap("Button_chat");
  player.tapText("快点儿啊，都等得我花儿都谢啦");
  shot(routes::DDZGameScene, "chat");

  cards.playHand();
  // Catches the finished table before the result view, awaited next, covers it.
  player.wait(1);
  shot(routes::DDZGameScene, "end");
  player.waitForView(routes::DDZGameEndView);
  shot(routes::DDZGameEndView);
  player.tap("app.Game.land.DDZGameEndView/Button_ok");
  shot(routes::DDZGameFinal);
}

GALLERY(DouDiZhuHappy) {
  LandlordPlayer cards(*this);
  standin.player().props[4] = 3;
  cards.stack("333 444 55 678 TJQK 22");
  cards.join(standin::kinds::kHappyLandlord, {.subGame = 1, .playRule = 14, .cap = 64, .hands = 4});
  // Possible only after joining, when there is a table with seats.
  cards.table().seat(0).openCards = true;
  cards.awaitMove();
  shot(routes::DDZGameScene, "calling");
  while (cards.awaitMove() && !player.seesNode("Node_jia")) cards.move();
  player.tap("Button_rule");
  player.wait(1.5);
  shot(routes::DDZGameScene, "doubling");
  cards.move();
  player.tap("Button_tuoguan");
  player.wait(6);
  shot(routes::DDZGameScene, "trustee");
}

GALLERY(DouDiZhuFreeTable) {
  LandlordPlayer cards(*this);
  cards.enter(standin.area<standin::RoomList>().get(standin::kinds::kLandlord, standin::RoomType::Free));
  shot(routes::DDZGameScene, "freeTable");
  // At a free table the hand starts only when the player asks for it.
  player.tap("Node_ming_start/btn_0");
  cards.playHand();
  player.waitForView(routes::DDZGameEndView);
  shot(routes::DDZGameEndView, "freeTable");
}

GALLERY(DouDiZhuRecharge) {
  LandlordPlayer cards(*this);
  cards.enter(standin.area<standin::RoomList>().get(standin::kinds::kLandlord, standin::RoomType::Free));
  player.tap("Node_ming_start/btn_0");
  player.waitUntil([&] { return cards.area(land::kOwnSeat).cardCount() == 17; });
  cards.awaitMove();
  // The gold goes only once 17 cards are held and a move is due, so the recharge falls in the
  // middle of a hand.
  standin.player().gold = 0;
  standin.game.withhold(standin::Command{11, 260});
  // The chair is dereferenced unchecked, so the player must be seated by now.
  cards.table().awaitRecharge(*cards.table().chairOf(standin.player()), [] {});
  standin.game.push(pb::SUBGRBASEENSUREPARAMETER_11_262());
  player.waitForText("取消马上认输");
  player.wait(2);
  shot(routes::DDZGameScene, "recharge");
}

GALLERY(DouDiZhuReplay) {
  set("bQuick", "false");
  player.logIn();
  switchUI(routes::GameLobbyLayer, {GameKindID::DDZ});
  // Each button lies in the view that the one before it opened, so their order matters.
  for (const char* button : {"Button_Battle", "Button_view", "Button_replay"}) {
    player.tap(button);
    player.wait(1.5);
  }
  player.wait(12);
  shot(routes::DDZGameScene, "replay");
}

}  // namespace parlour::test
