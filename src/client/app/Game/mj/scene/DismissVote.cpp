/*
 * Follows a vote on dissolving the room and mirrors it in one popup, whose handle the handlers
 * share. A request opens the popup, a sync reopens it for a player who comes back in the middle of
 * a vote, replies mark those who agree, and a refusal or the final result closes it.
 */
#include "client/app/Game/mj/scene/DismissVote.h"

#include "client/app/Game/mj/scene/MahjongScene.h"
#include "proto/PersonalTable.pb.h"

namespace parlour::mj {
namespace {

constexpr int kDissolved = 1;

}  // namespace

bool DismissVote::route(const std::string& name, const NetMessage& message, const BeforeRow& before) {
  // The table is static, so it is built once and serves every instance. The handler is called on
  // the object passed to route.
  static const SeatTable<DismissVote> kRoutes{
      {Seats::Kept, {&DismissVote::onRequest, &DismissVote::onSync, &DismissVote::onReply, &DismissVote::onResult}},
  };
  return kRoutes.route(*this, name, message, before);
}

void DismissVote::onRequest(const pb::CMDGRCancelRequest_210_5& request) {
  dismissView_ = openUI(routes::DismissView, {.dwUserID = request.dwuserid(),
                                              .dwTableID = request.dwtableid(),
                                              .dwChairID = request.dwchairid(),
                                              .dwCurTime = request.dwcurtime(),
                                              .playerCount = scene_.playerCount()});
}

void DismissVote::onSync(const pb::CancelTableSync_210_17& vote) {
  // No replies in the list means that no vote is running, so nothing is opened. The limit also
  // keeps the loop below within both the list and the chairs.
  const int voters = countWithin(vote.brequestreply(), scene_.playerCount());
  if (voters > 0 && !dismissView_) {
    routes::DismissArgs request{
        .dwUserID = vote.dwreplyhostuserid(), .dwCurTime = vote.dwcurtime(), .playerCount = scene_.playerCount()};
    for (int chair = 0; chair < scene_.playerCount(); ++chair) {
      // The sync names the host by user id only, so his chair is looked up. If nobody matches,
      // dwChairID keeps its default.
      if (userIdAt(chair) == request.dwUserID) request.dwChairID = chair;
    }
    dismissView_ = openUI(routes::DismissView, request);
  }
  for (int chair = 0; chair < voters; ++chair) {
    // Only agreement is marked. A false entry may simply be a player who has not answered yet.
    if (dismissView_ && vote.brequestreply(chair)) dismissView_->updateStatus(userIdAt(chair), true);
  }
}

void DismissVote::onReply(const pb::CMDGRRequestReply_210_6& reply) {
  if (!dismissView_) return;
  if (reply.cbagree() != 0) return dismissView_->updateStatus(reply.dwuserid(), true);
  // One refusal is enough to end the vote, so the popup goes without waiting for the result
  // message.
  closeUI(routes::DismissView);
  openUI(routes::NoticeView, {.text = "解散房间失败"});
}

void DismissVote::onResult(const pb::CMDGRRequestResult_210_7& result) {
  // The two table numbers may differ in signedness, which cmp_equal compares by value. A result
  // for another table is ignored.
  const bool ours = std::cmp_equal(result.dwtableid(), AllGameManager->_wTableID);
  if (ours && result.cbresult() == kDissolved) closeUI(routes::DismissView);
}

// userIdAtSeat counts seats as seen on the screen, so the chair is converted first.
std::uint32_t DismissVote::userIdAt(int chair) const { return scene_.userIdAtSeat(scene_.SwitchViewChairID(chair)); }

}  // namespace parlour::mj
