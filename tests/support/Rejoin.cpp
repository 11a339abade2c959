#include "support/Rejoin.h"

#include "proto/GameServerProtobuf.pb.h"

namespace parlour::test {

void rejoinTable(Rig& rig, LinkLoss loss) {
  standin::Server& server = rig.standin.game;
  const int asked = server.count<pb::CMDGFGameOption_100_1>();
  const bool held = rig.standin.timers.paused();
  rig.standin.timers.pause();
  if (loss == LinkLoss::Cut) {
    server.cut();
  } else {
    server.stall();
    rig.player.wait(kSilentSeconds);
    server.restore();
  }
  rig.player.waitUntil([&] { return server.count<pb::CMDGFGameOption_100_1>() > asked; });
  rig.player.settle();
  if (!held) rig.standin.timers.resume();
}

std::string_view nameOf(LinkLoss loss) { return loss == LinkLoss::Cut ? "a cut" : "a silent link"; }

}  // namespace parlour::test
