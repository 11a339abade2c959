#pragma once

// Loading sprite sheets ahead of their first use, and the update folder whose files shadow the packaged ones.

#include <functional>
#include <string>
#include <vector>

#include "client/global.h"
#include "engine/Owner.h"

namespace parlour {

// Where resource updates are written.
std::string updatePath();

// Puts the update folder ahead of the packaged resources.
void preferUpdatedResources();

// The sheets that the screens of a game kind use, by base path.
std::vector<std::string> sheetsOf(GameKindID kind);

// `done` runs once all have loaded, and so never when one is missing.
void preloadSheets(const std::vector<std::string>& sheets, const Owner* owner, std::function<void()> done = {});

}  // namespace parlour
