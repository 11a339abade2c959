#pragma once

#include <optional>

#include "standin/Standin.h"

namespace parlour::standin {

// Logs players on to the login server as guests, by phone, by WeChat and by the channel SDK, and off again.
class Logon : public Area {
 public:
  explicit Logon(Standin& owner);

  // A fly tip.
  void notify(const Account& account, const std::string& text);
  // A message box that leads back to the login screen.
  void kick(const Account& account, const std::string& text = "您的账号已在别处登录");

  // While set, every logon is refused with this text.
  std::optional<std::string> refusal;

 private:
  enum class Kind { Guest = 2, Mobile = 3, Wechat = 4, Channel = 5 };

  void serveMobile();
  std::string passwordOf(const std::string& phone) const;
  void accept(Peer& peer, Account& account, Kind kind);
};

}  // namespace parlour::standin
