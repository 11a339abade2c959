/*
 * Builds the messages that log a player on or open an account, and names such a message for the
 * log. Each builder starts from newLogon, which fills the fields common to them all, then adds
 * what its own kind needs and wraps the result with share. The loginType of a record picks the
 * builder in of, whereas phoneAndCode and registration are entry points of their own. Besides
 * their arguments the builders read GHost and GConfig, so both must be in place before a message
 * is built.
 */
#include "client/net/Logon.h"

#include <fmt/core.h>

#include "client/Utils.h"
#include "client/config.h"
#include "client/services.h"
#include "proto/Login.pb.h"

namespace parlour::logon {
namespace {

constexpr int kModuleId = 65535;
constexpr int kPlazaVersion = 1;
constexpr int kWechatGameType = 2;
constexpr int kWechatPlatformId = 4;

// Message can be any generated class with these six setters; one that lacks a setter does not
// compile. The phone stays empty unless the caller passes one, as mobile, registration and
// phoneAndCode do.
template <class Message>
Message newLogon(const std::string& phone = {}) {
  Message message;
  message.set_wmoduleid(kModuleId);
  message.set_dwplazaversion(kPlazaVersion);
  message.set_cbdevicetype(toInt(GHost->device.getTargetPlatform()));
  message.set_szmachineid(Utils::getUnionId());
  message.set_szchannal(GConfig->channel());
  message.set_szmobilephone(phone);
  return message;
}

SharedMessage guest(const LastLoginData& record) {
  auto message = newLogon<pb::Logon_100_5>();
  // newLogon has already set a machine id, and a uid in the record replaces it, so this must come
  // after that call. With an empty uid the first value stands.
  if (!record.uid.empty()) message.set_szmachineid(record.uid);
  return share(message);
}

SharedMessage mobile(const LastLoginData& record) {
  auto message = newLogon<pb::login_100_2>(record.szMobilePhone);
  message.set_szaccounts(record.szAccounts);
  message.set_szpassword(record.szPassword);
  return share(message);
}

SharedMessage wechat(const LastLoginData& record) {
  auto message = newLogon<pb::CMDMBLogonOtherPlatform_100_4>();
  message.set_cbgametype(kWechatGameType);
  message.set_cbplatformid(kWechatPlatformId);
  message.set_cbgender(record.cbGender);
  message.set_szuseruin(record.szUserUin);
  message.set_sznickname(record.szNickName);
  message.set_szcompellation("");
  message.set_szheadurl(record.szHeadUrl);
  return share(message);
}

SharedMessage channel(const LastLoginData& record) {
  auto message = newLogon<pb::CMDMBLogonQuikData_100_8>();
  message.set_szuseruin(record.szUserUin);
  message.set_sznickname(record.szNickName);
  message.set_sztoken(record.sztoken);
  return share(message);
}

}  // namespace

SharedMessage of(const LastLoginData& record) {
  switch (record.loginType) {
    case LoginType::Guest: return guest(record);
    case LoginType::Mobile: return mobile(record);
    case LoginType::Wechat: return wechat(record);
    case LoginType::Quick: return channel(record);
    default: return nullptr;
  }
}

SharedMessage phoneAndCode(const std::string& phone, const std::string& code) {
  auto message = newLogon<pb::CMBMBPhoneLogin_100_7>(phone);
  message.set_szidentifying(code);
  return share(message);
}

SharedMessage registration(const LastLoginData& record) {
  auto message = newLogon<pb::register_100_3>(record.szMobilePhone);
  message.set_szaccounts(record.szAccounts);
  // The phone number doubles as the nickname of the new account; a nickname in the record is not
  // sent.
  message.set_sznickname(record.szMobilePhone);
  message.set_szlogonpass(record.szPassword);
  message.set_wfaceid(0);
  message.set_cbgender(0);
  message.set_dwspreadergameid(0);
  return share(message);
}

// A guest's id and a WeChat union id are each all that it takes to find an account and log on as it, so neither is
// written down; a WeChat logon is told by its nickname.
std::optional<std::string> describe(const NetMessage& message) {
  // The message classes are distinct, so at most one cast succeeds and the order of the tests does
  // not matter. A new kind of logon needs a branch here, or it ends at nullopt.
  if (dynamic_cast<const pb::Logon_100_5*>(&message)) return "the guest logon (100/5)";
  if (const auto* logon = dynamic_cast<const pb::login_100_2*>(&message)) {
    return fmt::format("the mobile logon (100/2) of {}", logon->szaccounts());
  }
  if (const auto* logon = dynamic_cast<const pb::register_100_3*>(&message)) {
    return fmt::format("the registration (100/3) of {}", logon->szaccounts());
  }
  if (const auto* logon = dynamic_cast<const pb::CMDMBLogonOtherPlatform_100_4*>(&message)) {
    if (logon->sznickname().empty()) return "the WeChat logon (100/4)";
    return fmt::format("the WeChat logon (100/4) of {}", logon->sznickname());
  }
  if (const auto* logon = dynamic_cast<const pb::CMBMBPhoneLogin_100_7*>(&message)) {
    return fmt::format("the phone's proof (100/7) of {}", logon->szmobilephone());
  }
  if (const auto* logon = dynamic_cast<const pb::CMDMBLogonQuikData_100_8*>(&message)) {
    return fmt::format("the channel-SDK logon (100/8) of {}", logon->szuseruin());
  }
  return std::nullopt;
}

}  // namespace parlour::logon
