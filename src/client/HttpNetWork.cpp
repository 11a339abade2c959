#include "client/HttpNetWork.h"

#include <fmt/core.h>

#include <utility>

#include "client/config.h"
#include "client/net/HttpManager.h"
#include "client/net/LoginNetManager.h"
#include "client/services.h"
#include "engine/Log.h"

namespace parlour {

void WechatExchange::onRespLogin(const std::string& code) {
  const WechatAccount& account = GConfig->wechat();
  const std::string query =
      fmt::format("appid={}&secret={}&code={}&grant_type=authorization_code", HttpClient::escapeForUrl(account.appId),
                  HttpClient::escapeForUrl(account.appSecret), HttpClient::escapeForUrl(code));
  send(GConfig->WECHAT_API + "sns/oauth2/access_token", query, [this](const Json& reply) { onToken(reply); });
}

void WechatExchange::reset() {
  access_token.clear();
  openid.clear();
  unionid.clear();
}

void WechatExchange::onToken(const Json& reply) {
  if (reply.has("errcode")) return end("WeChat refused the authorisation code");
  access_token = reply["access_token"].text();
  openid = reply["openid"].text();
  unionid = reply["unionid"].text();
  if (!reply.has("access_token")) return end("WeChat granted no access token");
  const std::string query = fmt::format("access_token={}&openid={}", HttpClient::escapeForUrl(access_token),
                                        HttpClient::escapeForUrl(openid));
  send(GConfig->WECHAT_API + "sns/userinfo", query, onProfile);
}

// The union id is the account: without one, every such player would share the same.
void WechatExchange::onProfile(const Json& profile) {
  if (!profile.has("nickname") || profile["unionid"].text().empty()) {
    return end("WeChat's profile lacks a nickname or a union id");
  }
  LoginNetManager->loginAs({
      .loginType = LoginType::Wechat,
      .szUserUin = profile["unionid"].text(),
      .szNickName = profile["nickname"].text(),
      .szHeadUrl = profile["headimgurl"].text(),
      .cbGender = profile["sex"].int32(),
  });
}

// The player sees nothing and may press the button again; the log says why, but nothing of what WeChat answered.
void WechatExchange::end(std::string_view why) { logWarning("The WeChat login has ended: {}", why); }

void WechatExchange::send(const std::string& address, const std::string& query,
                          std::function<void(const Json&)> callback) {
  // Neither the query nor the answer is logged: they hold the secret and the token.
  auto completion = [address, callback = std::move(callback)](const host::HttpResponse& response) {
    if (response.status < 200 || response.status > 206) {
      return end(fmt::format("{} answered with status {}", address, response.status));
    }
    if (const auto reply = Json::parse(response.body)) return callback(*reply);
    end(fmt::format("the answer of {} is not JSON", address));
  };
  GHost->http.send({.url = query.empty() ? address : address + "?" + query}, guarded(this, std::move(completion)));
}

}  // namespace parlour
