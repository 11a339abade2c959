#pragma once

#include "host/desktop/TcpSession.h"
#include "standin/core/Server.h"

namespace parlour::test {

// Whether both ends agree that there is a connection or none, and on every byte that has crossed it.
inline bool isQuiet(const host::TcpSession& session, const standin::Server& server) {
  const std::vector<standin::Server::Traffic> open = server.traffic();
  if (session.isTryingToConnect()) return false;
  if (!session.isOpen()) return open.empty();
  return open.size() == 1 && open[0].remotePort == session.localPort() && open[0].bytesIn == session.bytesSent() &&
         open[0].bytesOut == session.bytesReceived();
}

}  // namespace parlour::test
