#pragma once

#include <memory>

#include "engine/Owner.h"
#include "host/EntryPoints.h"

namespace parlour {

struct Config;
namespace host {
struct Host;
}

// The client as its host sees it. It owns the long-lived services and binds their names for as long as it lives. The
// host, the settings and the stage must outlive it.
class Application : public host::EntryPoints, public Owner {
 public:
  Application(host::Host& host, Config& config);
  ~Application() override;

  void onInit() override;
  void onUpdate(float seconds) override;
  void onDestroy() override;

  void onRespLogin(const std::string& code) override;
  void onQuickLogin(const std::string& uid, const std::string& username, const std::string& token) override;
  void onQuickLogout() override;
  void onQuickChangeUser(const std::string& uid, const std::string& username, const std::string& token) override;
  void onIOSChargeToSever(const std::string& receipt, const std::string& prepayId, const std::string& gearId) override;

 private:
  struct Services;

  void onEnterLogin();
  void openRequestedView(float seconds);

  std::unique_ptr<Services> services_;
  float secondsInLobby_ = 0;
};

}  // namespace parlour
