#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace parlour::host {

// One call into the native layer. Numbers cross as decimal text and truth as "true" or "false".
struct BridgeCall {
  using Callback = std::function<void(const std::vector<std::string>& values)>;

  std::string method;
  std::vector<std::string> arguments = {};
  std::string className = {};                     // of the phone application; empty for the host's own functions
  std::map<std::string, std::string> named = {};  // iOS class methods take their arguments by name
  Callback callback = {};                         // for the few methods that answer later
};

// What the longer forms of the payment calls add for analytics.
struct ChargeDetails {
  std::string orderNumber, amount, description;
};

struct WxCharge {
  std::string partnerId, prepayId, timestamp, nonce, sign;
  std::optional<ChargeDetails> details = {};
};

struct QuickCharge {
  std::string userId, nickname, orderNumber, productName, goodsId;
  int count = 1;
  std::string amount, extrasParams;
};

struct StoreCharge {
  std::string productTag, orderId, gearId;
  std::optional<std::string> cents = {};
};

// The login, sharing, payment, analytics and protection services of the native layer, and the way into the phone
// applications' own classes. Logins and receipts come back through `EntryPoints`; a payment's outcome comes from the
// server. A platform implements `call` alone.
class Bridges {
 public:
  struct Address {
    std::string host, port;
  };

  virtual ~Bridges() = default;

  // The method's result ("" when it has none), or nothing when the call failed.
  virtual std::optional<std::string> call(const BridgeCall& request) = 0;

  // A static method of an Android class in slash form.
  std::optional<std::string> callAndroid(std::string className, std::string method,
                                         std::vector<std::string> arguments = {}, BridgeCall::Callback callback = {});
  // A class method of an iOS class.
  std::optional<std::string> callIOS(std::string className, std::string method,
                                     std::map<std::string, std::string> arguments = {},
                                     BridgeCall::Callback callback = {});

  void android_wx_Login();
  void iosWxLogin();
  // Whether the call went through; its result comes later, through `EntryPoints`.
  bool android_quick_login();
  void android_quick_logout();

  void wxShareToFriend(const std::string& title, const std::string& text, const std::string& link);
  void wxShareToCircle(const std::string& title, const std::string& text, const std::string& link);

  void wxChargeRequest(const WxCharge& charge);
  void quickChargeRequest(const QuickCharge& charge);
  // The channel SDK's store path on iOS, which takes no order.
  void quickChargeRequest();
  void gameChargeRequest(const StoreCharge& charge);

  void android_user_region(const std::string& userId, const std::string& nickname, const std::string& loginType,
                           std::int64_t createTime);
  void android_user_login(const std::string& userId, const std::string& nickname, const std::string& loginType,
                          std::int64_t createTime);
  void iosUserRegion(const std::string& userId, const std::string& nickname, const std::string& loginType);
  void iosUserLogin(const std::string& userId, const std::string& nickname, const std::string& loginType);

  // Game protection on the desktop; true when the service is ready.
  bool initAppVest(const std::string& appKey, const std::string& appId);
  std::optional<Address> getAppVestPort(const std::string& group, const std::string& domain, const std::string& target,
                                        const std::string& port);
};

}  // namespace parlour::host
