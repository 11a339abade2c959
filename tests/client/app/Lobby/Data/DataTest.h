#pragma once

#include "client/app/DataCenter.h"
#include "client/model/GlobalUserItem.h"
#include "client/net/Dispatcher.h"
#include "proto/Login.pb.h"
#include "support/Journey.h"

namespace parlour::test {

// A logged-in client whose data objects the test calls by itself, as a screen would.
class DataTest : public Journey {
 protected:
  // Collects the payloads of an event from now on.
  template <class Payload>
  const std::vector<Payload>& heard(const Event<Payload>& event) {
    const auto payloads = std::make_shared<std::vector<Payload>>();
    GDispatcher->subscribe(event, &listener_, [payloads](const Payload& payload) { payloads->push_back(payload); });
    return *payloads;
  }

  void receive(const standin::Outgoing& message) {
    standin.login.push(message);
    player.settle();
  }

 private:
  Owner listener_;
};

}  // namespace parlour::test
