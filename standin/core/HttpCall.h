#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>

#include "engine/Json.h"
#include "standin/core/Accounts.h"

namespace parlour::standin {

// Thrown by an HTTP handler to refuse the request with a message for the player.
struct Refusal : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// One HTTP request, with its query or form decoded.
struct HttpCall {
  std::string method;
  std::string path;
  std::map<std::string, std::string> parameters;
  Account* user = nullptr;  // whom `uid` names, if anybody

  // A missing parameter reads as "" or 0.
  std::string text(const std::string& key) const;
  std::int64_t integer(const std::string& key) const;
  // Refuses the request when `uid` names nobody.
  Account& account() const;
};

// The answer to one. A JSON value converts to the API's success reply with that value as its `data`.
struct HttpAnswer {
  HttpAnswer(const Json& data);
  HttpAnswer(int httpStatus, std::string bytes) : status(httpStatus), body(std::move(bytes)) {}
  static HttpAnswer refusal(const std::string& message, int code = 1);

  int status = 200;
  std::string body;
};

}  // namespace parlour::standin
