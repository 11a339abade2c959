#include "client/app/DataCenter.h"
#include "client/app/Lobby/Record/BattleReplayView.h"
#include "gallery/Scene.h"
#include "proto/immediateMatch.pb.h"
#include "standin/games/Matches.h"
#include "support/MahjongPlayer.h"
#include "support/RoomsGround.h"

namespace parlour::test {

using RoomScene = RoomsGround<Scene>;

GALLERY_F(RoomScene, CreateRoom) {
  player.logIn();
  openUI(routes::CreateRoomView);
  shot(routes::CreateRoomView);
  player.tap("江西麻将");
  shot(routes::CreateRoomView, "jiangxi");
  switchUI(routes::GameLobbyLayer, {GameKindID::DDZ});
  openUI(routes::CreateRoomView, {GameKindID::DDZ});
  shot(routes::CreateRoomView, "doudizhu");
}

GALLERY_F(RoomScene, TablePopups) {
  MahjongPlayer guest{*this};
  // Has to be set before the room is created. A turn of 200 seconds does not run out while the
  // popups are opened and photographed, so the table beneath them stays the same.
  guest.dealer.secondsForATurn = 200;
  guest.createRoom(standin::kinds::kBloodBattle, {.hands = 4});
  player.waitUntil([&] { return guest.scene().bStart; });
  guest.awaitMove();
  player.tap("Button_chat");
  shot(routes::ChatView);
  player.tap("Button_bq");
  shot(routes::ChatView, "emoticons");
  closeUI(routes::ChatView);

  const int me = AllGameManager->GetMeChairID();
  // The remainder wraps round the four chairs: from chair 3 the request comes from chair 0 and the
  // refusal from chair 1. It stays right whichever chair the player was given.
  openUI(routes::DismissView, {.dwUserID = userAt((me + 1) % 4), .dwCurTime = 60})
      ->updateStatus(userAt((me + 2) % 4), false);
  shot(routes::DismissView);
  closeUI(routes::DismissView);
  openUI(routes::NoticeView, {"牌局尚未结束，确定要申请解散房间吗？", routes::NoticeButtons::OkAndCancel});
  shot(routes::NoticeView);
}

GALLERY_F(RoomScene, FreeTables) {
  player.logIn();
  switchUI(routes::FreeTableLayer, {GameKindID::MJ});
  player.wait(1);
  shot(routes::FreeTableLayer);
  switchUI(routes::FreeTableLayer, {GameKindID::DDZ});
  player.wait(1);
  // Moves the list 900 units to the left, so the picture shows its later entries.
  player.drag("ListView", {-900, 0});
  shot(routes::FreeTableLayer, "doudizhu");
}

GALLERY_F(RoomScene, Records) {
  set("bQuick", "false");
  player.logIn();
  openUI(routes::BattleRecordView);
  player.wait(1);
  shot(routes::BattleRecordView);
  player.tap("Button_view");
  shot(routes::BattleReplayView);
  player.tap("Button_back");
  player.tap("Image_Tab_2");
  shot(routes::BattleRecordView, "free");
  player.tap("Image_Tab_3");
  shot(routes::BattleRecordView, "matches");
  player.tap("Button_detail");
  shot(routes::BattleReplayView, "match");

  switchUI(routes::GameLobbyLayer, {GameKindID::DDZ});
  openUI(routes::BattleRecordView);
  player.tap("Button_view");
  shot(routes::BattleReplayView, "doudizhu");
  player.tap("Button_back");
  player.tap("Image_Tab_3");
  shot(routes::BattleRecordView, "doudizhu");
}

GALLERY_F(RoomScene, NoRecords) {
  // Set before the login, so the client never receives an invented game and the list is truly
  // empty.
  standin.area<standin::Records>().inventedGames = 0;
  player.logIn();
  openUI(routes::BattleRecordView);
  shot(routes::BattleRecordView, "empty");
}

GALLERY_F(RoomScene, MatchHall) {
  player.logIn();
  switchUI(routes::MatchView, {GameKindID::MJ});
  shot(routes::MatchView);
  player.tap("Button_XZDD");
  shot(routes::MatchView, "list");
  // Written before the view is switched, so that it opens with this season. The start lies 300'000
  // seconds ahead of the scene's clock, about three and a half days, so the remaining time does
  // not depend on the day of the run.
  GDataCenter->getWarfareData().seasonTimeInfo = {.NextStartTime = clock.seconds() + 300'000, .IsOffMatch = true};
  switchUI(routes::MatchView, {GameKindID::DDZ});
  shot(routes::MatchView, "doudizhu");
}

GALLERY_F(RoomScene, MatchHallInReview) {
  set("G_IOSAudit", "true");
  player.logIn();
  player.tap("Button_Match");
  shot(routes::MatchView, "review");
}

GALLERY_F(RoomScene, EliminationMatch) {
  // Fixes the player's rank in the rounds to come, ending with 1, so the match takes the same
  // course in each run and the wait for the first place below can end.
  standin.area<standin::Matches>().forcedRanks = {5, 2, 1};
  logInAtBareTables();
  switchUI(routes::MatchView, {GameKindID::MJ});
  player.tap("Button_XZDD");
  player.tapText("5万金豆淘汰赛");
  shot(routes::MatchInfoView);
  player.tap("Button_Rule");
  shot(routes::MatchInfoView, "rules");
  player.tap("Button_3");
  shot(routes::MatchWaitView);
  player.waitForView(routes::MatchEliminateEndView);
  shot(routes::MatchEliminateEndView, "waiting");
  player.waitForText("组桌中");
  shot(routes::MatchEliminateEndView);
  // Both conditions are needed: first place could also be held before the last round. Playing the
  // match through takes time, hence the longer limit of 120.
  player.waitUntil([] { return AllGameManager->_10_19->wCurRank == 1 && AllGameManager->_10_22->bLast; }, 120);
  AllGameManager->EliminateEnd->updatePanel(routes::EliminatePanel::Final);
  shot(routes::MatchEliminateEndView, "won");
  // Overwrites the rank that was won and has the same view draw the other ending, which saves
  // playing a second match to lose it.
  AllGameManager->_10_19->wCurRank = 20;
  AllGameManager->EliminateEnd->updatePanel(routes::EliminatePanel::Eliminated);
  shot(routes::MatchEliminateEndView, "eliminated");
}

GALLERY_F(RoomScene, TimedMatchEnd) {
  player.logIn();
  pb::CMDGRMatchResult_10_9 result;
  result.set_wmatchrank(2);
  result.set_lingot(50);
  // The view gets a result filled in by hand, without a match behind it.
  switchUI(routes::MatchEndRewardLayer)->setData(result);
  shot(routes::MatchEndRewardLayer);
}

}  // namespace parlour::test
