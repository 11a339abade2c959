#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace parlour::standin {

// Accepts HTTP on a free loopback port. The library's threads only carry requests in and replies out: every request
// waits for the polling thread to `take` and answer it.
class HttpListener {
 public:
  struct Exchange {
    std::string method;
    std::string path;  // without the leading "/"
    std::string form;  // the query or the body, still encoded
    // Call it once. An exchange that is dropped unanswered ends with status 503.
    std::function<void(int status, std::string body)> reply;
  };

  HttpListener();
  // Every exchange that was taken must have been answered or dropped.
  ~HttpListener();

  int port() const;
  std::vector<Exchange> take();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace parlour::standin
