#include "client/net/LoginData.h"

#include <array>
#include <string_view>

#include "client/Utils.h"
#include "engine/Json.h"

namespace parlour {
namespace {

constexpr std::string_view kStoreKey = "last_login_data";

struct StoredText {
  std::string_view name;
  std::string LastLoginData::*member;
};

constexpr std::array<StoredText, 6> kPlainFields{{
    {"uid", &LastLoginData::uid},
    {"szAccounts", &LastLoginData::szAccounts},
    {"szMobilePhone", &LastLoginData::szMobilePhone},
    {"szUserUin", &LastLoginData::szUserUin},
    {"szNickName", &LastLoginData::szNickName},
    {"szHeadUrl", &LastLoginData::szHeadUrl},
}};

constexpr std::array<StoredText, 2> kCredentials{{
    {"szPassword", &LastLoginData::szPassword},
    {"sztoken", &LastLoginData::sztoken},
}};

std::string secretName(const StoredText& credential) {
  return std::string(kStoreKey) + "." + std::string(credential.name);
}

Json plainPartOf(const LastLoginData& record) {
  Json stored = Json::object({{"loginType", toInt(record.loginType)}});
  for (const auto& [name, member] : kPlainFields) {
    if (!(record.*member).empty()) stored.set(name, record.*member);
  }
  if (record.loginType == LoginType::Wechat) stored.set("cbGender", record.cbGender);
  return stored;
}

}  // namespace

LastLoginData LoginData::loadLastLoginData() const {
  const Json stored = Json::parse(store_.getString(kStoreKey)).value_or(Json());
  const auto type = static_cast<LoginType>(stored["loginType"].int32());
  if (type < LoginType::Guest || type > LoginType::Quick) return {};

  LastLoginData record{.loginType = type, .cbGender = stored["cbGender"].int32()};
  for (const auto& [name, member] : kPlainFields) record.*member = stored[name].text();
  // A record written by an older version still carries its credential.
  for (const StoredText& field : kCredentials) {
    record.*field.member = stored[field.name].text(secrets_.get(secretName(field)).value_or(""));
  }
  return record;
}

void LoginData::saveLastLoginData(const LastLoginData& record) {
  for (const StoredText& field : kCredentials) {
    if (const std::string& secret = record.*field.member; secret.empty()) {
      secrets_.remove(secretName(field));
    } else {
      secrets_.set(secretName(field), secret);
    }
  }
  store_.setString(kStoreKey, record.loginType == LoginType::None ? "" : plainPartOf(record).dump());
  store_.flush();
}

void LoginData::saveGuestLoginData() { saveLastLoginData({.loginType = LoginType::Guest, .uid = Utils::getUnionId()}); }

}  // namespace parlour
