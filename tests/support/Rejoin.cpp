/*
 * Loses the game link in a controlled way and brings the client back, for a running table or for a
 * match that ends meanwhile. Both functions note the server's message counts first, hold its
 * timers still during the loss, and detect the return by a count that has grown.
 */
#include "support/Rejoin.h"

#include <set>

#include "proto/GameServerProtobuf.pb.h"
#include "standin/games/Matches.h"

namespace parlour::test {

std::vector<std::string> rejoinTable(Rig& rig, LinkLoss loss) {
  standin::Server& server = rig.standin.game;
  const int asked = server.count<pb::CMDGFGameOption_100_1>();
  const std::size_t heard = server.history().size();
  // Remembered so that a caller's own pause survives; timers are resumed below only if they ran
  // before.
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

  // The messages that belong to a return. Whatever else arrived after `heard` is reported, in
  // order and with repeats.
  const std::set<std::string> returning = {standin::Incoming::keyOf<pb::CmdGrLogonMobile_1_2>(),
                                           standin::Incoming::keyOf<pb::CMDGFGameOption_100_1>(),
                                           standin::Incoming::keyOf(standin::Command{500, 500})};
  std::vector<std::string> acts;
  for (std::size_t each = heard; each < server.history().size(); ++each) {
    if (const std::string key = server.history()[each].key(); !returning.contains(key)) acts.push_back(key);
  }
  return acts;
}

void returnAfterTheMatch(Rig& rig) {
  using Logon = pb::CmdGrLogonMobile_1_2;
  constexpr double kLongestMatch = 600;
  standin::Server& server = rig.standin.game;
  const standin::Matches& matches = rig.standin.area<standin::Matches>();
  const int logons = server.count<Logon>();
  // With time standing still, the match cannot end before the client is on its way back.
  rig.standin.timers.pause();
  // Comes before the cut, so that no logon slips through.
  server.withhold<Logon>();
  server.cut();
  rig.player.waitUntil([&] { return server.count<Logon>() > logons; });
  rig.standin.timers.resume();
  rig.player.waitUntil([&] { return !matches.isEntered(rig.standin.player()); }, kLongestMatch);
  server.release();
  rig.player.settle();
}

std::string_view nameOf(LinkLoss loss) { return loss == LinkLoss::Cut ? "a cut" : "a silent link"; }

void PrintTo(LinkLoss loss, std::ostream* out) { *out << nameOf(loss); }

}  // namespace parlour::test
