#pragma once

#include <string>

#include "client/global.h"
#include "host/Store.h"

namespace parlour {

// The kind of the last login sent, and what that kind needs to log in again.
struct LastLoginData {
  LoginType loginType = LoginType::None;
  std::string uid = {};            // guest
  std::string szAccounts = {};     // mobile
  std::string szMobilePhone = {};  // mobile
  std::string szPassword = {};     // mobile
  std::string szUserUin = {};      // WeChat and channel SDK
  std::string szNickName = {};     // WeChat and channel SDK
  std::string szHeadUrl = {};      // WeChat
  int cbGender = 0;                // WeChat
  std::string sztoken = {};        // channel SDK

  bool operator==(const LastLoginData&) const = default;
};

// Keeps the last login between runs: as JSON in the store, with the password and the token in the protected storage.
class LoginData {
 public:
  LoginData(host::Store& store, host::Secrets& secrets) : store_(store), secrets_(secrets) {}

  // A record of type None when nothing usable is stored.
  LastLoginData loadLastLoginData() const;
  // Saving a record of type None forgets the last login, with its credentials.
  void saveLastLoginData(const LastLoginData& record = {});
  void saveGuestLoginData();

 private:
  host::Store& store_;
  host::Secrets& secrets_;
};

}  // namespace parlour
