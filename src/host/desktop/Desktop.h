#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "host/EntryPoints.h"
#include "host/Host.h"
#include "host/desktop/DesktopConfig.h"
#include "host/desktop/Options.h"

namespace parlour::host {

using ClientFactory = std::function<std::unique_ptr<EntryPoints>(Host& host)>;

// Opens the window, makes the client and steps it 60 times a second until the window is closed. `seed` is that of the
// stage's chance. Throws when the program cannot start.
void runDesktop(const Options& options, const DesktopConfig& config, std::uint64_t seed,
                const ClientFactory& makeClient);

}  // namespace parlour::host
