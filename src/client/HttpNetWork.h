#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/Json.h"
#include "engine/Owner.h"
#include "engine/Service.h"

namespace parlour {

// Turns WeChat's authorisation code into a logon: the code buys a token, the token a profile, and the profile logs on.
// An exchange that ends short of the logon shows nothing, and the player may press the button again; the log says why,
// but nothing of what WeChat answered.
class WechatExchange : public Owner {
 public:
  void onRespLogin(const std::string& code);

  // An unsigned GET; the callback gets the JSON of a reply whose status is 200 to 206.
  void send(const std::string& address, const std::string& query, std::function<void(const Json&)> callback);

  // The exchange needs nothing prepared and nothing done each frame: its replies come through the HTTP client.
  void init() {}
  void update(float) {}
  // Forget the last token.
  void reset();
  void destroy() { reset(); }

  // Of the last token that WeChat granted.
  std::string access_token, openid, unionid;

 private:
  void onToken(const Json& reply);
  static void onProfile(const Json& profile);
  static void end(std::string_view why);
};

inline constexpr Service<WechatExchange> HttpNetWork;

}  // namespace parlour
