#include "standin/core/HttpCall.h"

namespace parlour::standin {

std::string HttpCall::text(const std::string& key) const {
  const auto found = parameters.find(key);
  return found == parameters.end() ? "" : found->second;
}

std::int64_t HttpCall::integer(const std::string& key) const { return Json(text(key)).integer(); }

Account& HttpCall::account() const {
  if (!user) throw Refusal("用户不存在");
  return *user;
}

HttpAnswer::HttpAnswer(const Json& data) : body(Json::object({{"code", 0}, {"message", ""}, {"data", data}}).dump()) {}

HttpAnswer HttpAnswer::refusal(const std::string& message, int code) {
  return {200, Json::object({{"code", code}, {"message", message}}).dump()};
}

}  // namespace parlour::standin
