#pragma once

#include "engine/Json.h"
#include "engine/Owner.h"
#include "host/Bridges.h"
#include "host/EntryPoints.h"
#include "host/Http.h"
#include "host/desktop/DesktopConfig.h"

namespace parlour::host {

// The desktop has no channel SDK, WeChat, app store or protection service. Logins, payments and address lookups go to
// the development service in their place (see docs/protocol.md); shares and analytics are logged. Without such a
// service they say that they are unavailable, and nothing ever reports success.
class DesktopBridges : public Bridges, public Owner {
 public:
  DesktopBridges(const DesktopConfig& config, Http& http) : config_(config), http_(http) {}

  // Results go to this client, for as long as it is attached.
  void attach(EntryPoints& client);
  void detach() { client_ = nullptr; }

  std::optional<std::string> call(const BridgeCall& request) override;

 private:
  using Result = std::optional<std::string>;
  using Form = std::vector<std::pair<std::string, std::string>>;

  Result channelLogin(const BridgeCall& request);
  Result channelLogout(const BridgeCall& request);
  Result wechatLogin(const BridgeCall& request);
  Result channelPay(const BridgeCall& request);
  Result wechatPay(const BridgeCall& request);
  Result storePay(const BridgeCall& request);
  Result startProtection(const BridgeCall& request);
  Result addressAsText(const BridgeCall& request);
  Result addressAsJson(const BridgeCall& request);
  Result justLog(const BridgeCall& request);

  // Asks the service: a POST of the form, or a GET when it is empty. `done` gets the data of a successful reply.
  Result ask(const std::string& path, const Form& form, std::function<void(const Json& data)> done = {});
  void fetchAddresses();

  const DesktopConfig& config_;
  Http& http_;
  EntryPoints* client_ = nullptr;
  Json addresses_;  // by target; fetched ahead, because a lookup answers at once and must not block the frame
};

}  // namespace parlour::host
