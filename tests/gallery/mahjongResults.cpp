/*
 * Photographs the views that show how a mahjong hand ended, from staged data instead of a played
 * game. A StagedResult holds the table, the hand and the record; a scene changes these, opens a
 * view on the hand, takes the picture and closes the view before staging the next case. The flags
 * of AllGameManager are shared by the whole client, so a scene that needs them off for its next
 * picture resets them itself.
 */
#include "client/app/Game/mj/MJGameView.h"
#include "client/app/Game/mj/StagedResults.h"
#include "gallery/Scene.h"

namespace parlour::test {

GALLERY(SichuanSettlement) {
  set("bQuick", "false");
  launch();
  StagedResult result(GameKindID::MJ);
  openUI(routes::MJGameEndView, result.hand);
  shot(routes::MJGameEndView);

  closeUI(routes::MJGameEndView);
  // Chair 0 takes what chair 2 was staged with, so the same hand is now shown from the losing side
  // without staging a second result.
  std::swap(result.chair(0), result.chair(2));
  result.record->bFinish = 1;
  openUI(routes::MJGameEndView, result.hand);
  shot(routes::MJGameEndView, "lost");
  player.tap("Button_ok");
  shot(routes::MJGameEndView, "final");
}

GALLERY(JiangxiSettlement) {
  set("bQuick", "false");
  launch();
  StagedResult result(GameKindID::JXMJ);
  AllGameManager->bPickup = true;
  result.table.gameView->wheel.updateZhuanPanNum({0, 2});
  openUI(routes::JXMJGameEndView, result.hand);
  shot(routes::JXMJGameEndView);

  closeUI(routes::JXMJGameEndView);
  // The first picture needed the pickup flag raised. It goes down again before the private-room
  // ending is opened, which also has bFinish and showBigEnd set.
  AllGameManager->bPickup = false;
  result.record->bFinish = 1;
  result.record->showBigEnd = true;
  openUI(routes::JXMJGameEndView, result.hand);
  shot(routes::JXMJGameEndView, "final");
}

// The popups over a table on which every seat has won, with the scores still floating: a private room's result and
// a free table's, of Sichuan, and Jiangxi's.
GALLERY(SettlementOverTheTable) {
  set("bQuick", "false");
  launch();
  for (const auto& [kind, freeTable] :
       {std::pair{GameKindID::MJ, false}, std::pair{GameKindID::MJ, true}, std::pair{GameKindID::JXMJ, false}}) {
    // Built anew in each pass, so the scores and effects left on one table do not show up in the
    // next picture.
    StagedResult result(kind);
    AllGameManager->bPickup = true;
    mj::MJGameView& view = *result.table.gameView;
    view.wheel.updateZhuanPanNum({0, 3});
    result.table.bShowHuTip = true;
    for (const int seat : mj::kSeats) {
      view.effects.playAnimation(seat, seat % 2 == 0 ? mj::Effect::Win : mj::Effect::SelfDrawn);
      result.table.player[seat]->updateScore(seat % 2 == 0 ? -9 : 9);
    }
    player.wait(1.3);
    if (freeTable) {
      openUI(routes::MJGameEndNode, {.hand = result.hand, .isEnd = true});
      shot(routes::MJGameEndNode, "over-the-table");
      closeUI(routes::MJGameEndNode);
    } else {
      const auto route = kind == GameKindID::MJ ? routes::MJGameEndView : routes::JXMJGameEndView;
      openUI(route, result.hand);
      shot(route, "over-the-table");
      closeUI(route);
    }
    AllGameManager->bPickup = false;
  }
}

GALLERY(FreeTableResult) {
  launch();
  StagedResult result(GameKindID::XLCH);
  AllGameManager->bPickup = true;
  result.table.gameView->wheel.updateZhuanPanNum({1, 2});
  const auto popup = openUI(routes::MJGameEndNode, {result.hand});
  shot(routes::MJGameEndNode, "stream");
  result.chair(0).wonTiles = {0x06, 0x03, 0x06};
  // The popup stays open here and is refilled through the pointer from openUI, so this must come
  // before closeUI.
  popup->showGameEnd(result.hand);
  shot(routes::MJGameEndNode);
  std::swap(result.chair(0), result.chair(2));
  popup->showGameEnd(result.hand);
  shot(routes::MJGameEndNode, "lost");

  closeUI(routes::MJGameEndNode);
  // With the stream emptied before the popup opens again, the picture shows a result without
  // entries.
  result.table.gameStream.clear();
  openUI(routes::MJGameEndNode, {result.hand});
  shot(routes::MJGameEndNode, "empty");
}

}  // namespace parlour::test
