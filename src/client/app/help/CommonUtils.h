#pragma once

// The bridge to the phone applications' own classes. On the desktop, what has no desktop form does nothing.

#include <functional>
#include <optional>
#include <string>

#include "host/Bridges.h"

namespace parlour::CommonUtils {

// This brand's Android package in slash form, its general bridge class, and its name for WeChat payments.
std::string ANDROID_NATIVE_PACKAGE_NAME();
std::string ANDROID_PACKGE_NAME();
std::string WECHAT_PAY_PARAM();

// One attempt to start the game-protection service.
bool initYunCeng();
// The protected address of a target, by default this environment's login server.
std::optional<host::Bridges::Address> getYunCengIP(int port, std::optional<std::string> target = {});

void shareScreen();
void sharegame(int flag = 0);
void sharedesk(const std::string& roomNumber, const std::string& rules);

void getLocaitioninfo(std::function<void(double longitude, double latitude)> done);
// The battery level, from 0 to 100.
void getDianliangLevel(std::function<void(double level)> done);
void isInstallweichat(std::function<void(bool installed)> done);
void getOpenuuid(std::function<void(const std::string& id)> done);
inline void getpushToken() {}

void openUrl(const std::string& link);
// Vibrates.
void zhengdong();
void exitgame();

}  // namespace parlour::CommonUtils
