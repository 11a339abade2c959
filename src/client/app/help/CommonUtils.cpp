#include "client/app/help/CommonUtils.h"

#include <map>
#include <utility>
#include <vector>

#include "client/config.h"
#include "client/extend/stringEx.h"
#include "client/services.h"
#include "engine/Checked.h"
#include "engine/Log.h"
#include "engine/Stage.h"

namespace parlour::CommonUtils {
namespace {

using Address = host::Bridges::Address;
using Values = std::vector<std::string>;

constexpr const char* kProtectionGroup = "wexo";
constexpr const char* kShareTitle = "青禾棋牌";
constexpr const char* kShareDescription = "麻将、斗地主、捕鱼样样都有，叫上好友一起开一桌！";

std::string appActivity() { return ANDROID_NATIVE_PACKAGE_NAME() + "/AppActivity"; }

// Each of these two does nothing on the other platforms.
void onAndroid(const std::string& method, Values arguments = {}, host::BridgeCall::Callback callback = {}) {
  if (isAndroid()) GHost->bridges.callAndroid(ANDROID_PACKGE_NAME(), method, std::move(arguments), std::move(callback));
}

void onIOS(const std::string& method, std::map<std::string, std::string> arguments = {},
           host::BridgeCall::Callback callback = {}) {
  if (isIOS()) GHost->bridges.callIOS("RootViewController", method, std::move(arguments), std::move(callback));
}

double numberAt(const Values& values, int index) { return strings::toNumber(valueAt(values, index)).value_or(0); }

std::optional<Address> lookUpOnAndroid(const Values& query) {
  const auto answer = GHost->bridges.callAndroid(appActivity(), "getYuncengIp", query);
  const Values fields = strings::split(answer.value_or(""), "-");
  if (fields.size() != 2) return std::nullopt;
  return Address{fields[0], fields[1]};
}

std::optional<Address> lookUpOnIOS(const Values& query) {
  const auto answer =
      GHost->bridges.callIOS("AppController", "getIPandPort",
                             {{"str1", query[0]}, {"str2", query[1]}, {"str3", query[2]}, {"str4", query[3]}});
  const Json address = Json::parse(answer.value_or("")).value_or(Json());
  if (address.has("ip") && address.has("port")) return Address{address["ip"].text(), address["port"].text()};
  logWarning("get ip false");
  return std::nullopt;
}

void shareLink(const std::string& title, const std::string& description, int flag) {
  const std::string& link = GConfig->DOWNLOAD_PAGE;
  const std::string icon = stage().resources().locate("common/icon.png").value_or("").string();
  const std::string flagText = std::to_string(flag);
  onAndroid("share2weixin", {title, description, link, icon, flagText});
  onIOS("weixinshare", {{"disc", description}, {"title", title}, {"url", link}, {"flag", flagText}, {"pic", icon}});
}

}  // namespace

std::string ANDROID_NATIVE_PACKAGE_NAME() {
  return GConfig->isSecondBrand() ? GConfig->SECOND_ANDROID_PACKAGE : GConfig->ANDROID_PACKAGE;
}

std::string ANDROID_PACKGE_NAME() { return ANDROID_NATIVE_PACKAGE_NAME() + "/CCall"; }

std::string WECHAT_PAY_PARAM() { return GConfig->isSecondBrand() ? "WeiXinAppPayJiangXi" : "WeiXinAppPay"; }

bool initYunCeng() {
  host::Bridges& bridges = GHost->bridges;
  if (isAndroid()) return bridges.callAndroid(appActivity(), "initYunCeng") == "true";
  if (isIOS()) return bridges.callIOS("AppController", "initYunCeng") == "0";
  return bridges.initAppVest(GConfig->PROTECTION_KEY, GConfig->PROTECTION_ID);
}

std::optional<Address> getYunCengIP(int port, std::optional<std::string> target) {
  const Values query = {kProtectionGroup, GConfig->PROTECTION_DOMAIN,
                        target.value_or(GConfig->isRelease == 1 ? "LoginServer" : "LoginServer30101"),
                        std::to_string(port)};
  if (isAndroid()) return lookUpOnAndroid(query);
  if (isIOS()) return lookUpOnIOS(query);
  return GHost->bridges.getAppVestPort(query[0], query[1], query[2], query[3]);
}

void shareScreen() {
  if (isDesktop()) return;
  const std::string path = GHost->device.getWritablePath() + "jietu_1.png";
  stage().captureScreen(stage().root(), path, [path](bool captured) {
    if (!captured) return;
    onAndroid("sharepic", {path, "0"});
    onIOS("weixinsharepic", {{"path", path}});
  });
}

void sharegame(int flag) { shareLink(kShareTitle, kShareDescription, flag); }

void sharedesk(const std::string& roomNumber, const std::string& rules) {
  shareLink(fmt::format("{} 房号【{}】", kShareTitle, roomNumber), fmt::format("玩法:{}。", rules), 0);
}

void getLocaitioninfo(std::function<void(double, double)> done) {
  const auto report = [done](const Values& fields) {
    const bool found = valueAt(fields, 0) == "1" || valueAt(fields, 0) == "true";
    done(found ? numberAt(fields, 1) : 0, found ? numberAt(fields, 2) : 0);
  };
  onAndroid("getLocationData", {}, [report](const Values& values) { report(strings::split(valueAt(values, 0), "&")); });
  onIOS("getDistance", {}, report);
  if (isDesktop()) done(1, 1);
}

void getDianliangLevel(std::function<void(double)> done) {
  onAndroid("getDian", {}, [done](const Values& values) { done(numberAt(values, 0)); });
  onIOS("getBatteryQuantity", {}, [done](const Values& values) { done(numberAt(values, 0) * 100); });
}

void isInstallweichat(std::function<void(bool)> done) {
  onIOS("weixinInstance", {}, [done](const Values&) { done(true); });
  if (!isIOS()) done(isAndroid());
}

void getOpenuuid(std::function<void(const std::string&)> done) {
  onIOS("getUUID", {}, [done](const Values& values) { done(valueAt(values, 0)); });
  if (isAndroid()) done(fmt::format("{}{}", GHost->clock.seconds(), stage().random().between(100000, 9999999)));
}

void openUrl(const std::string& link) {
  onAndroid("openUrl", {link});
  onIOS("openUrl", {{"contenturl", link}});
}

void zhengdong() {
  onAndroid("zDong");
  onIOS("zDong");
}

void exitgame() { onAndroid("exitgame"); }

}  // namespace parlour::CommonUtils
