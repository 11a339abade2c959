/*
 * Builds the shared parts, store before secrets and HTTP client before bridges, then polls sockets
 * ahead of HTTP.
 */
#include "host/desktop/Services.h"

namespace parlour::host {

Services::Services(const DesktopConfig& config, const std::filesystem::path& dataDir)
    : store(dataDir / "store.sqlite"), secrets(store, dataDir / "secrets.key"), desktopBridges(config, http) {}

void Services::poll() {
  netsession.poll();
  roomSession.poll();
  http.poll();
}

}  // namespace parlour::host
