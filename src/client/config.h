#pragma once

#include <optional>
#include <string>

#include "client/global.h"
#include "engine/Service.h"

namespace parlour {

namespace host {
class Settings;
}

// Where the HTTP API is, and how its requests are signed.
struct ApiEnvironment {
  std::string HTTP_ADDRESS;  // ends in "/"
  std::string APP_ID;
  std::string APP_SECRET;
};

struct WechatAccount {
  std::string appId;
  std::string appSecret;
};

// The build switches, addresses and keys, with this build's values as defaults. Each is a setting of the same name, so
// one program reaches every variant. No key has a default.
struct Config {
  // Which brand this is: 0 mahjong first, 1 fishing first, 2 the second brand.
  int WEXO_GAME_TYPE = 0;
  bool bTalkingData = true;  // analytics calls, and the long form of the payment calls
  bool bQuick = true;        // login and payment through the channel SDK
  bool G_IOSAudit = false;   // store-review mode
  bool _bLine = false;       // private rooms offer only Sichuan blood battle
  int isRelease = 1;         // 0 selects the test environment
  int debugLevel = 2;
  bool needPrint = true;

  std::string LOGIN_IP = "127.0.0.1";
  std::optional<int> LOGIN_PORT;  // see loginPort()
  std::string CHANNEL;            // see channel()
  ApiEnvironment releaseApi{"https://api.parlour.invalid/", "10001", ""};
  ApiEnvironment testApi{"http://test.parlour.invalid/", "10002", ""};
  std::string UPDATE_ADDRESS = "http://update.parlour.invalid:8080/HotUpdate/";
  std::string DOWNLOAD_PAGE = "https://www.parlour.invalid/download";

  std::string WECHAT_API = "https://wechat.parlour.invalid/";
  WechatAccount mainWechat, secondWechat;
  std::string WECHAT_KEY;  // a key of the WeChat exchange, which none of its requests carries

  std::string ANDROID_PACKAGE = "org/parlour/app";
  std::string SECOND_ANDROID_PACKAGE = "org/parlour/jiangxi";
  std::string PROTECTION_DOMAIN = "shield.parlour.invalid";
  std::string PROTECTION_KEY, PROTECTION_ID;

  std::string ROOM_PASSWORD = "804719";  // shared by all private rooms
  int FISH_PATH_KEY = 0x5A;              // the byte that the fish path files are scrambled with

  int seed = 0;          // of all chance; 0 takes the time
  std::string openPath;  // a view to open once the lobby is up

  // Set at start from the brand; the payment names of a channel-SDK build switch it to QUICK.
  EnumAppType APP_TYPE = EnumAppType::WEXO;

  void declare(host::Settings& settings);

  bool isSecondBrand() const { return WEXO_GAME_TYPE == 2; }
  bool hasAnalytics() const { return bTalkingData || isSecondBrand(); }
  const ApiEnvironment& api() const { return isRelease == 1 || G_IOSAudit ? releaseApi : testApi; }
  const WechatAccount& wechat() const { return isSecondBrand() ? secondWechat : mainWechat; }

  // These depend on the platform unless they are set.
  int loginPort() const;
  std::string channel() const;
  std::string httpChannel() const;
};

inline constexpr Service<Config> GConfig;

}  // namespace parlour
