#pragma once

#include "host/Audio.h"
#include "host/Bridges.h"
#include "host/Clock.h"
#include "host/Device.h"
#include "host/Http.h"
#include "host/Session.h"
#include "host/Store.h"

namespace parlour::host {

// Everything that the client asks of the machine it runs on. Each member is an interface of its own, so a platform or
// a test puts together the forms that it wants. All of them outlive the client and are used on the UI thread only.
struct Host {
  Device& device;
  Bridges& bridges;
  Session& netsession;   // to the login server
  Session& roomSession;  // to one game server at a time
  Http& http;
  Store& store;
  Secrets& secrets;
  Audio& audio;
  Clock& clock;
};

}  // namespace parlour::host
