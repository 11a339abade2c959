#pragma once

#include <string>

#include "engine/Random.h"
#include "support/Rig.h"

namespace parlour::test {

// Launches the client and takes the player to a lobby, a table, a replay or any other view. Returns which.
std::string goSomewhere(Rig& rig, Random& random);

}  // namespace parlour::test
