#pragma once

#include <iosfwd>

#include "support/Rig.h"

namespace parlour::test {

// How the link to the game server is lost: cut, or silent for so long that the client gives it up.
enum class LinkLoss { Cut, Silence };

inline constexpr LinkLoss kLinkLosses[] = {LinkLoss::Cut, LinkLoss::Silence};
inline constexpr double kSilentSeconds = 10;

// Loses the game link and waits until the client has asked for its table again and has it. The stand-in's time
// stands still meanwhile, so that nothing at the table moves on but what the client does itself; if it stood still
// already, it goes on standing. Returns what else the client sent the game server meanwhile: a return must not act for
// the player.
std::vector<std::string> rejoinTable(Rig& rig, LinkLoss loss);

std::string_view nameOf(LinkLoss loss);
// So that a failing case of a test for both says which it is.
void PrintTo(LinkLoss loss, std::ostream* out);

// Cuts the game link and holds the client's logon back at the server until the player's match has ended without him:
// the return to a match that ended during the cut.
void returnAfterTheMatch(Rig& rig);

}  // namespace parlour::test
