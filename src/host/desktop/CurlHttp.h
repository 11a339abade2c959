#pragma once

#include <list>
#include <memory>

#include "host/Http.h"

namespace parlour::host {

// HTTP and HTTPS through libcurl, polled from the frame loop. Certificates are verified, no other scheme is spoken
// (a picture's address comes from a peer), and the log never shows a query, which may hold a key or a token.
class CurlHttp : public Http {
 public:
  CurlHttp();
  ~CurlHttp() override;

  void send(HttpRequest request, Completion completion) override;

  // Moves the transfers on and runs the completions of those that have ended.
  void poll();
  // Sleeps until a transfer has something to do, at most for `limit`.
  void wait(std::chrono::milliseconds limit);
  // Drops every transfer without completing it.
  void cancelAll();
  std::size_t inFlight() const { return transfers_.size(); }

 private:
  class Transfer;

  void* multi_;
  std::list<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace parlour::host
