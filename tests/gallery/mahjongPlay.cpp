#include "gallery/Scene.h"
#include "support/MahjongPlayer.h"

namespace parlour::test {

using namespace standin::kinds;

namespace {

// Positions that real play has reached.
class PlayedTable : public Scene {
 protected:
  void play(int moves) {
    player.waitUntil([this] { return me.scene().bStart; });
    while (me.awaitMove() && moves-- > 0) me.move();
  }

  MahjongPlayer me{*this};
};

}  // namespace

GALLERY_F(PlayedTable, SichuanRoom) {
  me.createRoom(kBloodBattle, {.playRule = 554, .cap = 16, .hands = 8});
  play(7);
  shot(routes::MJGameScene, "private-room");
}

// The deal lies on the table while its opening animation plays, with the swap already offered.
GALLERY_F(PlayedTable, SichuanOpening) {
  me.createRoom(kBloodBattle, {.playRule = 2, .hands = 8});
  player.waitUntil([this] { return me.scene().gameView->playstartAction; });
  player.wait(0.5);
  shot(routes::MJGameScene, "opening");
}

GALLERY_F(PlayedTable, JiangxiForThree) {
  constexpr int kThreePlayers = 8192;
  me.createRoom(kJiangxi, {.playRule = kThreePlayers, .hands = 4});
  play(8);
  shot(routes::JXMJGameScene, "three-players");
}

GALLERY_F(PlayedTable, FreeMahjongTable) {
  me.enter(standin.area<standin::RoomList>().get(kBloodFlow, standin::RoomType::Free));
  play(14);
  shot(routes::MJGameScene, "free-table");
}

}  // namespace parlour::test
