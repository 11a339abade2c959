/*
 * Steps through a recorded hand with timed actions on the controls node: each step books the next
 * one and hands a message to the scene. Pausing only stops the booking, and a new speed counts
 * from the next booking on.
 */
#include "client/app/Game/land/ReplayPlayer.h"

#include "client/app/Game/land/rules/DDZGameLogic.h"
#include "client/model/GlobalUserItem.h"
#include "client/net/AllGameManager.h"
#include "client/routes/Rooms.h"
#include "engine/Engine.h"

namespace parlour::land {

ReplayPlayer::ReplayPlayer(GameControl& scene, Node& controls, std::shared_ptr<const ReplayData> record)
    : scene_(scene), controls_(controls), replayDate_(std::move(record)) {
  controls.setVisible(true);
  controls.child<Widget>("btn_1")->onTap([this] { speed_ = 1; });
  controls.child<Widget>("btn_2")->onTap([this] { togglePause(); });
  controls.child<Widget>("btn_3")->onTap([this] { speed_ = 0.5; });
  controls.child<Widget>("btn_4")->onTap([] {
    GameSession::switchToLobby();
    openUI(routes::BattleRecordView);
  });
}

void ReplayPlayer::gameReplay() {
  // Drops a step still waiting from before a quick pause and resume; otherwise two chains of steps
  // would run side by side.
  controls_.stopAllActions();
  const NamedMessage* recorded = elementAt(record().pData, static_cast<std::int64_t>(replayIdx_));
  // After the last message nothing more is booked, which ends the replay.
  if (!recorded) return;
  ++replayIdx_;
  if (isPlay_) controls_.after(speed_, [this] { gameReplay(); });
  scene_.handleMsg(recorded->name, *recorded->message);
}

// A step that is already on its way when the replay is paused still comes.
void ReplayPlayer::togglePause() {
  isPlay_ = !isPlay_;
  controls_.child<Sprite>("btn_2")->setImage(isPlay_ ? "common/common/Replay_Pause.png"
                                                     : "common/common/Replay_Start.png");
  if (isPlay_) gameReplay();
}

std::vector<TableUser> ReplayPlayer::users() const {
  // There is an entry for each chair even when the record names fewer players; the rest stay null.
  std::vector<TableUser> users(GAME_PLAYER);
  for (int chair = 0; chair < countWithin(record().sChairList, GAME_PLAYER); ++chair) {
    const ReplayChair& entry = record().sChairList[chair];
    users[chair] = std::make_shared<TableUserItem>(TableUserItem{
        .dwUserID = entry.dwUserId, .szNickName = entry.szNickName, .szThirdPartyUrl = entry.szThirdPartyUrl});
  }
  return users;
}

int ReplayPlayer::viewerChair() const {
  const auto& chairs = record().sChairList;
  const auto place = std::ranges::find(chairs, GlobalUserItem->dwUserID, &ReplayChair::dwUserId) - chairs.begin();
  // For a viewer who isn't in the list, place equals its size, so the test fails and chair 0 is
  // used.
  return place < countWithin(chairs, GAME_PLAYER) ? static_cast<int>(place) : 0;
}

}  // namespace parlour::land
