/*
 * Answers the client's platform calls by looking the method name up in a table and running the
 * handler found there. Handlers that need the development service go through `ask`, which returns
 * an empty string at once; the outcome reaches the client later, through an entry point called
 * from the reply's callback. Address lookups cannot wait like that, so they read `addresses_`,
 * which `attach` has requested beforehand. An empty optional tells the caller that the call is
 * unavailable or has no answer yet.
 */
#include "host/desktop/DesktopBridges.h"

#include <fmt/format.h>

#include <cctype>

#include "engine/Checked.h"
#include "engine/Log.h"

namespace parlour::host {

namespace {

constexpr int kHttpOk = 200;

// Where the calls have the arguments that the service needs.
constexpr int kChannelOrder = 2;
constexpr int kWechatPrepayId = 1;
// Positions count from zero: a store payment with the arguments (x, p6, A17, 6) has product p6,
// order A17 and gear 6.
constexpr int kStoreProduct = 1;
constexpr int kStoreOrder = 2;
constexpr int kStoreGear = 3;
constexpr int kLookupTarget = 2;

// Encodes a form value byte by byte, leaving only letters and digits as they are: "a b&1" becomes
// "a%20b%261", so a value cannot end its field early.
std::string percentEncoded(std::string_view text) {
  std::string encoded;
  // The byte must be unsigned: `std::isalnum` is undefined for negative values, which the bytes of
  // UTF-8 text can have as plain `char`.
  for (const unsigned char byte : text) {
    encoded += std::isalnum(byte) != 0 ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
  }
  return encoded;
}

}  // namespace

void DesktopBridges::attach(EntryPoints& client) {
  // Set before the fetch, because `ask` drops a reply while there is no client.
  client_ = &client;
  if (!config_.devService.empty()) fetchAddresses();
}

std::optional<std::string> DesktopBridges::call(const BridgeCall& request) {
  using Handler = Result (DesktopBridges::*)(const BridgeCall&);
  // Both login names share one handler, as do several others. The keys are views of string
  // literals, so they stay valid as long as the static table.
  static const std::map<std::string_view, Handler> kHandlers{
      {"android_quick_login", &DesktopBridges::channelLogin},
      {"android_quick_logout", &DesktopBridges::channelLogout},
      {"android_wx_Login", &DesktopBridges::wechatLogin},
      {"iosWxLogin", &DesktopBridges::wechatLogin},
      {"quickChargeRequest", &DesktopBridges::channelPay},
      {"wxChargeRequest", &DesktopBridges::wechatPay},
      {"gameChargeRequest", &DesktopBridges::storePay},
      {"initAppVest", &DesktopBridges::startProtection},
      {"initYunCeng", &DesktopBridges::startProtection},
      {"getAppVestPort", &DesktopBridges::addressAsText},
      {"getYuncengIp", &DesktopBridges::addressAsText},
      {"getIPandPort", &DesktopBridges::addressAsJson},
      {"wxShareToFriend", &DesktopBridges::justLog},
      {"wxShareToCircle", &DesktopBridges::justLog},
      {"sendImageToWx", &DesktopBridges::justLog},
      {"shareimgToweixin", &DesktopBridges::justLog},
      {"sharepic", &DesktopBridges::justLog},
      {"weixinsharepic", &DesktopBridges::justLog},
      {"share2weixin", &DesktopBridges::justLog},
      {"weixinshare", &DesktopBridges::justLog},
      {"android_user_region", &DesktopBridges::justLog},
      {"android_user_login", &DesktopBridges::justLog},
      {"iosUserRegion", &DesktopBridges::justLog},
      {"iosUserLogin", &DesktopBridges::justLog},
  };
  const auto handler = kHandlers.find(request.method);
  if (handler == kHandlers.end()) {
    logWarning("{} is unavailable on the desktop", request.method);
    return std::nullopt;
  }
  // Handlers that only log need no service and still run without one. A new handler that works
  // offline has to be exempted here too.
  if (config_.devService.empty() && handler->second != &DesktopBridges::justLog) {
    logWarning("{} is unavailable: no development service is set (DEV_SERVICE)", request.method);
    return std::nullopt;
  }
  return (this->*handler->second)(request);
}

DesktopBridges::Result DesktopBridges::channelLogin(const BridgeCall& /*request*/) {
  return ask("login", {{"provider", "quick"}, {"user", config_.devUser}}, [this](const Json& user) {
    // The id and the token are both required. A missing user name does not stop the login, and the
    // token goes to the client without appearing in the log line.
    if (!user.has("uid") || !user.has("token")) return logWarning("the development service named no user");
    logInfo("the development service at {} logged {} ({}) in as the channel SDK", loggable(config_.devService),
            loggable(user["uid"].text()), loggable(user["username"].text()));
    client_->onQuickLogin(user["uid"].text(), user["username"].text(), user["token"].text());
  });
}

DesktopBridges::Result DesktopBridges::channelLogout(const BridgeCall& /*request*/) {
  // The client hears of the logout only once the service has accepted it; after a refusal it stays
  // logged in.
  return ask("logout", {{"user", config_.devUser}}, [this](const Json&) { client_->onQuickLogout(); });
}

DesktopBridges::Result DesktopBridges::wechatLogin(const BridgeCall& /*request*/) {
  return ask("login", {{"provider", "wechat"}, {"user", config_.devUser}}, [this](const Json& grant) {
    if (!grant.has("code")) return logWarning("the development service gave no authorisation code");
    logInfo("the development service at {} authorised {} as WeChat", loggable(config_.devService),
            loggable(config_.devUser));
    client_->onRespLogin(grant["code"].text());
  });
}

DesktopBridges::Result DesktopBridges::channelPay(const BridgeCall& request) {
  // Checked before anything is sent, so that a call without an order counts as unavailable instead
  // of as a payment under way.
  if (!hasIndex(request.arguments, kChannelOrder)) {
    logWarning("{} without an order is unavailable on the desktop", request.method);
    return std::nullopt;
  }
  // There is no callback: a refusal is logged by `ask`, and a success is not passed to the client
  // from here.
  return ask("pay", {{"provider", "quick"}, {"order", request.arguments[kChannelOrder]}});
}

DesktopBridges::Result DesktopBridges::wechatPay(const BridgeCall& request) {
  return ask("pay", {{"provider", "wechat"}, {"order", valueAt(request.arguments, kWechatPrepayId)}});
}

DesktopBridges::Result DesktopBridges::storePay(const BridgeCall& request) {
  // These are copies, and the callback captures its own, because the reply comes after `request`
  // may be gone. The order and gear are handed back beside the receipt.
  const std::string product = valueAt(request.arguments, kStoreProduct);
  const std::string order = valueAt(request.arguments, kStoreOrder);
  const std::string gear = valueAt(request.arguments, kStoreGear);
  return ask("pay", {{"provider", "store"}, {"order", order}, {"product", product}, {"gear", gear}},
             [this, order, gear](const Json& purchase) {
               if (!purchase.has("receipt")) return logWarning("the development service gave no receipt");
               client_->onIOSChargeToSever(purchase["receipt"].text(), order, gear);
             });
}

DesktopBridges::Result DesktopBridges::startProtection(const BridgeCall& request) {
  // Asks again when the earlier fetch failed or is still unanswered. This call gets no result, but
  // a later one can succeed.
  if (addresses_.isNull()) {
    fetchAddresses();
    return std::nullopt;
  }
  // Android's method answers with a truth value, the others with an error number.
  return request.className.ends_with("/AppActivity") ? "true" : "0";
}

// Joins the two parts with a hyphen, the ip first and then the port. A target that the service did
// not list gives no result.
DesktopBridges::Result DesktopBridges::addressAsText(const BridgeCall& request) {
  const Json& address = addresses_[valueAt(request.arguments, kLookupTarget)];
  if (address.isNull()) return std::nullopt;
  return address["ip"].text() + "-" + address["port"].text();
}

DesktopBridges::Result DesktopBridges::addressAsJson(const BridgeCall& request) {
  // Here the target comes as a named argument, not by position, and the answer is the target's
  // whole entry as JSON.
  const auto target = request.named.find("str3");
  if (target == request.named.end() || !addresses_.has(target->second)) return std::nullopt;
  return addresses_[target->second].dump();
}

DesktopBridges::Result DesktopBridges::justLog(const BridgeCall& request) {
  std::vector<std::string> arguments;
  for (const std::string& argument : request.arguments) arguments.push_back(loggable(argument));
  for (const auto& [name, value] : request.named) arguments.push_back(fmt::format("{}={}", name, loggable(value)));
  logInfo("{}({})", request.method, fmt::join(arguments, ", "));
  // An empty string counts as an answer, unlike the empty optional of an unavailable call.
  return "";
}

DesktopBridges::Result DesktopBridges::ask(const std::string& path, const Form& form,
                                           std::function<void(const Json& data)> done) {
  // The slash is added only when the configured address lacks one, so both spellings give the same
  // URL.
  HttpRequest request{.method = form.empty() ? HttpRequest::Method::Get : HttpRequest::Method::Post,
                      .url = config_.devService + (config_.devService.ends_with('/') ? "" : "/") + path};
  for (const auto& [name, value] : form) {
    // The fields become, for example, "provider=quick&user=player". Only values are encoded, so
    // the names must be plain words.
    request.body += fmt::format("{}{}={}", request.body.empty() ? "" : "&", name, percentEncoded(value));
  }
  // The completion owns its copies of `path` and `done`, since it runs after this function's
  // arguments may have gone.
  http_.send(std::move(request), guarded(this, [this, path, done = std::move(done)](const HttpResponse& response) {
               const Json reply = Json::parse(response.body).value_or(Json());
               // Success needs both HTTP status 200 and a "code" of 0 in the body. A body that is
               // not JSON, or has no code, reads as -1 and is refused. A good reply that arrives
               // after `detach` is dropped silently, addresses included.
               if (response.status != kHttpOk || reply["code"].integer(-1) != 0) {
                 logWarning("the development service refused \"{}\": {}", path,
                            loggable(reply["message"].text("no answer")));
               } else if (done && client_ != nullptr) {
                 done(reply["data"]);
               }
             }));
  return "";
}

void DesktopBridges::fetchAddresses() {
  // The empty form makes this a GET. The old addresses are replaced as a whole on success and kept
  // after a refusal.
  ask("addresses", {}, [this](const Json& addresses) { addresses_ = addresses; });
}

}  // namespace parlour::host
