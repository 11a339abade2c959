#pragma once

#include <filesystem>

#include "host/Device.h"
#include "host/Store.h"
#include "host/desktop/DesktopConfig.h"

namespace parlour::host {

// A desktop computer, which can pose as a phone: it then has a device id, made once and kept among the secrets.
class DesktopDevice : public Device {
 public:
  DesktopDevice(const DesktopConfig& config, Secrets& secrets, const std::filesystem::path& dataDir);

  Platform getTargetPlatform() const override { return config_.platform; }
  bool getIOSConnect() const override { return true; }
  std::string getUnionId() override;
  std::string getCurrentVersion() const override;
  int getPowerInfo() const override;
  int getWifiSign() const override { return kFull; }
  std::string getLocation() const override { return "0_0_未知"; }
  std::string getWritablePath() const override { return writablePath_; }
  void setCopyClip(const std::string& text) override;

 private:
  static constexpr int kFull = 100;

  const DesktopConfig& config_;
  Secrets& secrets_;
  std::string writablePath_;
};

}  // namespace parlour::host
