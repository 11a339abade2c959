/*
 * Registers the desktop's settings, so that reading a setting fills in this struct.
 */
#include "host/desktop/DesktopConfig.h"

namespace parlour::host {

void DesktopConfig::declare(Settings& settings) {
  // The lambda captures `this`, so the struct must stay in place while the settings can still call
  // it. An unknown name returns false and leaves the platform unchanged.
  const auto parsePlatform = [this](std::string_view text) {
    const std::map<std::string_view, Platform> names{
        {"desktop", Platform::Desktop}, {"ios", Platform::IOS}, {"android", Platform::Android}};
    const auto found = names.find(text);
    if (found != names.end()) platform = found->second;
    return found != names.end();
  };
  settings.declare("platform", parsePlatform, "desktop, ios or android", "desktop",
                   "the platform to report: desktop, ios or android");
  settings.declare("DEV_SERVICE", devService, "base address of the development service behind login and payment");
  settings.declare("DEV_USER", devUser, "whom the development service logs in");
}

}  // namespace parlour::host
