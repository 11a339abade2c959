/*
 * Plays the outside services with answers computed from the request, so no login session is kept
 * here. A WeChat login goes from dev/login, which hands out a code, to access_token, which turns
 * the code into an open id and a token, and then to userinfo, which checks the token by computing
 * it again. The phones that asked for a verification code are the one thing remembered, for
 * isCodeOf to look up.
 */
#include "standin/areas/Providers.h"

#include "host/Crypto.h"

namespace parlour::standin {
namespace {

constexpr std::string_view kCodePrefix = "code-";

std::string wechatToken(const std::string& openId) { return host::md5("wechat:" + openId); }

// Errors leave with status 200 as well; the errcode in the body tells them apart.
HttpAnswer wechatReply(Json::Object members) { return {200, Json::object(std::move(members)).dump()}; }

// The id is cut from the hash of the user name, so the same name comes back as the same player.
// WeChat gets it wrapped in a code, the channel gets it at once with its token.
HttpAnswer logIn(const HttpCall& call) {
  const std::string user = call.text("user");
  const std::string id = host::md5(user).substr(0, 12);
  if (call.text("provider") == "wechat") return Json::object({{"code", std::string(kCodePrefix) + id}});
  return Json::object({{"uid", id}, {"username", user}, {"token", Providers::channelToken(id)}});
}

}  // namespace

Providers::Providers(Standin& owner) : Area(owner) {
  http.onUnsigned("dev/login", logIn);
  http.onUnsigned("dev/logout", [](const HttpCall&) { return Json(true); });
  http.onUnsigned("dev/addresses", [this](const HttpCall&) {
    const Json address = Json::object({{"ip", kLoopback}, {"port", standin.loginPort}});
    return Json::object({{"LoginServer", address}, {"LoginServer30101", address}});
  });
  http.on("member/send-verification-code", [this](const HttpCall& call) {
    textedPhones_.insert(call.text("phone"));
    return Json(true);
  });
  serveWechat();
}

void Providers::serveWechat() {
  http.onUnsigned("sns/oauth2/access_token", [](const HttpCall& call) {
    const std::string code = call.text("code");
    // The prefix is checked here because substr below would throw on a code shorter than the
    // prefix.
    if (call.text("appid") != kWechatAppId || call.text("secret") != kWechatSecret || !code.starts_with(kCodePrefix)) {
      return wechatReply({{"errcode", 40029}, {"errmsg", "invalid code"}});
    }
    const std::string openId = code.substr(kCodePrefix.size());
    return wechatReply({{"access_token", wechatToken(openId)}, {"openid", openId}, {"unionid", "union-" + openId}});
  });
  http.onUnsigned("sns/userinfo", [](const HttpCall& call) {
    const std::string openId = call.text("openid");
    if (call.text("access_token") != wechatToken(openId)) {
      return wechatReply({{"errcode", 40001}, {"errmsg", "invalid token"}});
    }
    return wechatReply({{"nickname", "微信牌友"}, {"sex", 1}, {"headimgurl", "6"}, {"unionid", "union-" + openId}});
  });
}

bool Providers::isCodeOf(const std::string& phone, const std::string& code) const {
  return textedPhones_.contains(phone) && code == kVerificationCode;
}

std::string Providers::channelToken(const std::string& uid) { return host::md5("channel:" + uid); }

STANDIN_AREA(Providers);

}  // namespace parlour::standin
