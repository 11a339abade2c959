/*
 * Feeds the recorded messages to the scene in order and, while the scene plays, sets a timer for
 * the next step. replayIdx_ names the next message and pending_ allows one timer at a time. A
 * refused step sets no timer.
 */
#include "client/app/Game/mj/scene/ReplayStepper.h"

#include <algorithm>

#include "client/app/Game/mj/scene/MahjongScene.h"
#include "client/model/GlobalUserItem.h"

namespace parlour::mj {
namespace {

constexpr std::string_view kWildTilesShown = "sGameSTARTJINGEND_200_113";

}  // namespace

ReplayStepper::ReplayStepper(MahjongScene& scene, std::shared_ptr<const ReplayData> replayDate)
    : scene_(scene), replayDate_(std::move(replayDate)) {}

void ReplayStepper::step() {
  if (pending_ || !mayStep() || !next()) return;
  // Asked anew, since mayStep can move the index past a message.
  const NamedMessage& recorded = *next();
  ++replayIdx_;
  // Index and timer are settled before the message is handled, so a step asked for during the
  // handling finds pending_ set and returns.
  if (scene_.isPlay) {
    pending_ = true;
    scene_.after(scene_.speed, [this] {
      pending_ = false;
      step();
    });
  }
  scene_.handleMsg(recorded.name, *recorded.message);
}

// Whatever holds the replay asks for a step again when it lets go.
bool ReplayStepper::mayStep() {
  if (!scene_.isJiangxi()) return !scene_.gameView->swap.isHuanAnimation();
  if (next() && next()->name == kWildTilesShown) {
    if (!scene_.bSend200_4) return false;
    // The opening of the wild tiles is skipped, not handed to the scene, once bSend200_4 is set.
    ++replayIdx_;
  }
  return scene_.isPlay;
}

const NamedMessage* ReplayStepper::next() const {
  return replayIdx_ < data().pData.size() ? &data().pData[replayIdx_] : nullptr;
}

int ReplayStepper::viewerChair() const {
  const auto& chairs = data().sChairList;
  const auto own = std::ranges::find(chairs, GlobalUserItem->dwUserID, &ReplayChair::dwUserId);
  return own == chairs.end() ? 0 : static_cast<int>(own - chairs.begin());
}

std::vector<TableUser> ReplayStepper::getReplayUserItems() const {
  std::vector<TableUser> users;
  for (const ReplayChair& chair : data().sChairList) {
    users.push_back(std::make_shared<TableUserItem>(
        TableUserItem{.dwUserID = chair.dwUserId, .szNickName = chair.szNickName, .wChairID = chair.wChairId}));
  }
  return users;
}

}  // namespace parlour::mj
