#include "standin/areas/Treasure.h"

#include "proto/MixDataServerProtobuf.pb.h"

namespace parlour::standin {
namespace {

constexpr std::int64_t kHour = 60 * 60;
constexpr int kContestOff = 1, kContestOn = 2;
constexpr int kNotStarted = 1, kRunning = 2, kEnded = 3;

}  // namespace

Treasure::Treasure(Standin& owner) : Area(owner) {
  const std::int64_t thisHour = standin.now() / kHour * kHour;
  for (const int hour : {-3, 0, 3, 6}) rounds.push_back({thisHour + hour * kHour, thisHour + (hour + 2) * kHour});
  login.on<pb::FreeTreasureInfoRequest_650_650>([this](Peer& peer, const auto&) { sendRounds(peer); });
}

void Treasure::sendRounds(Peer& peer) const {
  pb::FreeTreasureInfoReply_650_651 reply;
  reply.set_istate(open ? kContestOn : kContestOff);
  for (const Round& round : rounds) {
    pb::tagTreasureRound* entry = reply.add_stactinfo();
    entry->set_id(reply.stactinfo_size());
    entry->set_ustarttime(static_cast<std::uint32_t>(round.start));
    entry->set_uendtime(static_cast<std::uint32_t>(round.end));
    entry->set_istate(standin.now() < round.start ? kNotStarted : standin.now() < round.end ? kRunning : kEnded);
  }
  peer.send(reply);
}

STANDIN_AREA(Treasure);

}  // namespace parlour::standin
