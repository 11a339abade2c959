/*
 * Answers the client's questions about the device from SDL, the configuration and the stored
 * secrets.
 */
#include "host/desktop/DesktopDevice.h"

#include <SDL.h>

#include "engine/Log.h"
#include "host/Crypto.h"
#include "host/Version.h"

namespace parlour::host {

// The path is absolute and ends in a slash, so a file name can be appended directly. Failing to
// create the folder is only logged.
DesktopDevice::DesktopDevice(const DesktopConfig& config, Secrets& secrets, const std::filesystem::path& dataDir)
    : config_(config), secrets_(secrets), writablePath_((std::filesystem::absolute(dataDir) / "files/").string()) {
  std::error_code error;
  std::filesystem::create_directories(writablePath_, error);
  if (error) logWarning("cannot create {}: {}", writablePath_, error.message());
}

std::string DesktopDevice::getUnionId() {
  constexpr std::string_view kSecretName = "device_id";
  constexpr std::size_t kDigits = 32;
  // An id that cannot be read back is replaced by a new one of 32 hex digits.
  if (auto id = secrets_.get(kSecretName)) return *id;
  std::string id = randomHex(kDigits);
  secrets_.set(kSecretName, id);
  return id;
}

std::string DesktopDevice::getCurrentVersion() const { return kVersion; }

int DesktopDevice::getPowerInfo() const {
  // SDL reports -1 when it cannot tell the charge, as without a battery; that counts as full.
  int percent = -1;
  SDL_GetPowerInfo(nullptr, &percent);
  return percent < 0 ? kFull : percent;
}

void DesktopDevice::setCopyClip(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) != 0) logWarning("cannot copy to the clipboard: {}", SDL_GetError());
}

}  // namespace parlour::host
