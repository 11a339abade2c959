#pragma once

// The machine that the client runs on.

#include "engine/Service.h"
#include "host/Host.h"

namespace parlour {

inline constexpr Service<host::Host> GHost;

inline bool isDesktop() { return GHost->device.getTargetPlatform() == host::Platform::Desktop; }

inline bool isIOS() { return GHost->device.getTargetPlatform() == host::Platform::IOS; }

inline bool isAndroid() { return GHost->device.getTargetPlatform() == host::Platform::Android; }

}  // namespace parlour
