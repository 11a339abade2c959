#pragma once

#include <string>

namespace parlour::host {

// The numbers are sent to the servers as the device type.
enum class Platform { Desktop = 0, IOS = 1, Android = 2 };

// Facts about the machine, and its clipboard.
class Device {
 public:
  virtual ~Device() = default;

  virtual Platform getTargetPlatform() const = 0;
  // Whether the network is up; only iOS reports it.
  virtual bool getIOSConnect() const = 0;
  // The phone's device id. It is a guest account's only credential, so it is never logged.
  virtual std::string getUnionId() = 0;
  // Fields joined by "."; a third field "1" marks a debug build.
  virtual std::string getCurrentVersion() const = 0;
  // Battery and Wi-Fi levels, 0 to 100.
  virtual int getPowerInfo() const = 0;
  virtual int getWifiSign() const = 0;
  // Latitude, longitude and city joined by "_".
  virtual std::string getLocation() const = 0;
  // The folder for downloads and captures. It exists, and ends in a separator.
  virtual std::string getWritablePath() const = 0;
  virtual void setCopyClip(const std::string& text) = 0;
};

}  // namespace parlour::host
