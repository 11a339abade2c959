#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace parlour::host {

struct HttpRequest {
  enum class Method { Get, Post };

  Method method = Method::Get;
  std::string url;        // http or https, already percent-encoded
  std::string body = {};  // of a POST, sent as a form
  std::chrono::milliseconds timeout = std::chrono::seconds(30);
};

struct HttpResponse {
  int status = 0;  // 0 when no reply came: a dead, slow or untrusted peer, or a bad address
  std::string body;
};

// Fetches from the web. Every request completes exactly once, on the UI thread, in a later frame; a completion that
// may outlive what it touches is wrapped with `guarded` by its caller.
class Http {
 public:
  using Completion = std::function<void(const HttpResponse&)>;

  virtual ~Http() = default;
  virtual void send(HttpRequest request, Completion completion) = 0;
};

}  // namespace parlour::host
