#pragma once

#include "standin/Standin.h"

namespace parlour::standin {

// The outsiders who vouch for a player: the channel SDK and WeChat with its web API, both reached through the
// development service, the sender of verification codes, and the service that knows the login server's address.
class Providers : public Area {
 public:
  static constexpr const char* kVerificationCode = "1234";
  static constexpr const char* kWechatAppId = "wx00000000standin0";
  static constexpr const char* kWechatSecret = "standin_only";

  explicit Providers(Standin& owner);

  // Whether this is the code that was sent to the phone.
  bool isCodeOf(const std::string& phone, const std::string& code) const;
  // The token that the channel SDK gives its user.
  static std::string channelToken(const std::string& uid);

 private:
  void serveWechat();

  std::set<std::string> textedPhones_;
};

}  // namespace parlour::standin
