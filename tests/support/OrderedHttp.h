#pragma once

#include <deque>

#include "host/Http.h"
#include "support/LoopbackSession.h"

namespace parlour::test {

// Keeps the client's requests until the rig lets them go one by one, so that they always arrive and complete in the
// order in which they were made. None leaves this machine.
class OrderedHttp : public host::Http {
 public:
  explicit OrderedHttp(host::Http& real) : real_(real) {}

  void send(host::HttpRequest request, Completion completion) override {
    const std::string here = std::string("http://") + standin::kLoopback + ":";
    if (!request.url.starts_with(here)) request.url = here + std::to_string(kClosedPort);
    kept_.emplace_back(std::move(request), std::move(completion));
  }

  bool hasKept() const { return !kept_.empty(); }
  // False when none was kept.
  bool releaseNext() {
    if (kept_.empty()) return false;
    auto [request, completion] = std::move(kept_.front());
    kept_.pop_front();
    real_.send(std::move(request), std::move(completion));
    return true;
  }

 private:
  host::Http& real_;
  std::deque<std::pair<host::HttpRequest, Completion>> kept_;
};

}  // namespace parlour::test
