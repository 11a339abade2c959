#include "proto/MixDataServerProtobuf.pb.h"
#include "standin/Standin.h"

namespace parlour::standin {
namespace {

// Takes feedback, and notes how far a player has followed the lobby's guide.
class FrontDesk : public Area {
 public:
  explicit FrontDesk(Standin& owner) : Area(owner) {
    http.on("feedback/add", [](const HttpCall& call) {
      if (call.text("desc_txt").empty()) throw Refusal("请填写反馈内容");
      return Json(true);
    });
    login.on<pb::UpdataUserGuidID_3_700>(
        [](Peer& peer, const auto& report) { peer.account().guideStep = report.cbguidid(); });
  }
};

}  // namespace

STANDIN_AREA(FrontDesk);

}  // namespace parlour::standin
