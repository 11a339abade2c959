#pragma once

#include <filesystem>

#include "host/desktop/CurlHttp.h"
#include "host/desktop/DesktopBridges.h"
#include "host/desktop/EncryptedSecrets.h"
#include "host/desktop/SqliteStore.h"
#include "host/desktop/TcpSession.h"

namespace parlour::host {

// The parts of the desktop host that need no window, no sound and no clock: the real program and the tests use the
// very same sockets, HTTP client and store.
struct Services {
  Services(const DesktopConfig& config, const std::filesystem::path& dataDir);

  // Once before each frame: moves bytes, and runs the HTTP completions and the bridges' results.
  void poll();

  SqliteStore store;
  EncryptedSecrets secrets;
  TcpSession netsession{"login server"};
  TcpSession roomSession{"game server"};
  CurlHttp http;
  DesktopBridges desktopBridges;
};

}  // namespace parlour::host
