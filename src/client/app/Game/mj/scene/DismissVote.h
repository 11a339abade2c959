#pragma once

#include <string>

#include "client/app/Game/mj/scene/HeldSeats.h"
#include "client/routes/Rooms.h"

namespace parlour::pb {
class CancelTableSync_210_17;
class CMDGRCancelRequest_210_5;
class CMDGRRequestReply_210_6;
class CMDGRRequestResult_210_7;
}  // namespace parlour::pb

namespace parlour::mj {

class MahjongScene;

// Keeps the popup of a vote to dissolve a private room in step with the server.
class DismissVote {
 public:
  explicit DismissVote(MahjongScene& scene) : scene_(scene) {}

  bool route(const std::string& name, const NetMessage& message, const BeforeRow& before);
  bool isOpen() const { return static_cast<bool>(dismissView_); }

 private:
  void onRequest(const pb::CMDGRCancelRequest_210_5& request);
  void onSync(const pb::CancelTableSync_210_17& vote);
  void onReply(const pb::CMDGRRequestReply_210_6& reply);
  void onResult(const pb::CMDGRRequestResult_210_7& result);
  std::uint32_t userIdAt(int chair) const;

  MahjongScene& scene_;
  Handle<routes::DismissOps> dismissView_;
};

}  // namespace parlour::mj
