#pragma once

#include <string>

#include "host/Device.h"
#include "host/Settings.h"

namespace parlour::host {

// The desktop host's own settings.
struct DesktopConfig {
  Platform platform = Platform::Desktop;
  std::string devService;
  std::string devUser = "player";

  void declare(Settings& settings);
};

}  // namespace parlour::host
