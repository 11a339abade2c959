/*
 * Registers the client's switches, addresses and keys as named settings and works out the login
 * port and channel, which depend on the platform. Most fields are handed over directly, while two
 * go through callbacks that check the text before storing it. The port and channel are worked out
 * afresh at each call, so they follow the fields and are final only once the settings have been
 * read.
 */
#include "client/config.h"

#include <algorithm>
#include <cctype>

#include "client/extend/stringEx.h"
#include "client/services.h"
#include "engine/Checked.h"
#include "host/Settings.h"

namespace parlour {
namespace {

constexpr int kDesktopLoginPort = 8600;
constexpr int kDeviceLoginPort = 9900;
constexpr std::size_t kWechatKeyLength = 16;

// The prefix keeps the two environments apart: "TEST_" gives TEST_HTTP_ADDRESS, an empty one
// HTTP_ADDRESS. Both are declared whichever is in use, since `api()` chooses between them later.
void declareApi(host::Settings& settings, const std::string& prefix, ApiEnvironment& api, const std::string& which) {
  settings.declare(prefix + "HTTP_ADDRESS", api.HTTP_ADDRESS, "base address of the " + which + " HTTP API");
  settings.declare(prefix + "APP_ID", api.APP_ID, "application id at the " + which + " HTTP API");
  settings.declare(prefix + "APP_SECRET", api.APP_SECRET, "signing key of the " + which + " HTTP API");
}

void declareWechat(host::Settings& settings, const std::string& prefix, WechatAccount& account,
                   const std::string& which) {
  settings.declare(prefix + "WECHAT_APP_ID", account.appId, "WeChat application id of the " + which + " brand");
  settings.declare(prefix + "WECHAT_APP_SECRET", account.appSecret, "WeChat secret of the " + which + " brand");
}

}  // namespace

// The callbacks below capture `this`, so the Config must stay at its address for as long as the
// settings may call them.
void Config::declare(host::Settings& settings) {
  settings.declare("WEXO_GAME_TYPE", WEXO_GAME_TYPE, "brand: 0 mahjong first, 1 fishing first, 2 the second brand");
  // Turning this off does not silence the second brand, for which `hasAnalytics()` holds
  // regardless.
  settings.declare("bTalkingData", bTalkingData, "make the analytics calls");
  settings.declare("bQuick", bQuick, "log in and pay through the channel SDK");
  // This also overrides `isRelease`: with 0 there and this set, `api()` still returns the release
  // environment.
  settings.declare("G_IOSAudit", G_IOSAudit, "store-review mode");
  settings.declare("_bLine", _bLine, "private rooms offer only Sichuan blood battle");
  // Only 1 counts as release; `api()` treats 2 or -1 like 0.
  settings.declare("isRelease", isRelease, "1 for the release servers, 0 for the test environment");
  settings.declare("DEBUG", debugLevel,
                   "the log, on standard error: from 2 up it follows the links at information level, below 2 it "
                   "has only warnings and errors");
  settings.declare("needPrint", needPrint, "print the client's diagnostic lines");

  settings.declare("LOGIN_IP", LOGIN_IP, "address of the login server");
  settings.declare("LOGIN_PORT", LOGIN_PORT, "port of the login server (8600 on the desktop, 9900 on phones)");
  settings.declare("CHANNEL", CHANNEL, "distribution channel, three numbers (by platform unless set)");
  declareApi(settings, "", releaseApi, "release");
  declareApi(settings, "TEST_", testApi, "test");
  settings.declare("UPDATE_ADDRESS", UPDATE_ADDRESS, "base address of resource updates");
  settings.declare("DOWNLOAD_PAGE", DOWNLOAD_PAGE, "the link that shares carry");

  settings.declare("WECHAT_API", WECHAT_API, "base address of the WeChat authorisation API");
  declareWechat(settings, "", mainWechat, "main");
  declareWechat(settings, "SECOND_", secondWechat, "second");
  settings.declare(
      "WECHAT_KEY",
      [this](std::string_view text) {
        // The parameter is an unsigned char because `std::ispunct` is undefined for negative
        // values, which a plain char can hold for bytes above 127.
        const auto punctuation = std::ranges::count_if(text, [](unsigned char c) { return std::ispunct(c) != 0; });
        // Fifteen letters or digits and one sign pass; a blank, a second sign or a seventeenth
        // byte fails. An empty text fails too, so the key cannot be cleared this way.
        const bool valid =
            text.size() == kWechatKeyLength && punctuation == 1 &&
            std::ranges::all_of(text, [](unsigned char c) { return std::isalnum(c) || std::ispunct(c); });
        // A refused text leaves the earlier key in place, and the returned false tells the
        // settings of the refusal.
        if (valid) WECHAT_KEY = text;
        return valid;
      },
      "16 letters and digits with one punctuation sign among them", "none",
      "key of the WeChat exchange, which its requests do not carry");

  settings.declare("ANDROID_PACKAGE", ANDROID_PACKAGE, "Android package of the main brand, in slash form");
  settings.declare("SECOND_ANDROID_PACKAGE", SECOND_ANDROID_PACKAGE, "Android package of the second brand");
  settings.declare("PROTECTION_DOMAIN", PROTECTION_DOMAIN, "domain of the game-protection service");
  settings.declare("PROTECTION_KEY", PROTECTION_KEY, "desktop key of the game-protection service");
  settings.declare("PROTECTION_ID", PROTECTION_ID, "desktop id at the game-protection service");

  settings.declare(
      "ROOM_PASSWORD",
      [this](std::string_view text) {
        // The password stays text, so leading zeros count: "001234" passes and "1234" does not.
        const bool sixDigits =
            text.size() == 6 && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
        if (sixDigits) ROOM_PASSWORD = text;
        return sixDigits;
      },
      "six decimal digits", "the built-in one", "the six digits that all private rooms share");
  settings.declare("FISH_PATH_KEY", FISH_PATH_KEY, "the byte that the fish path files are scrambled with");
  settings.declare("SEED", seed, "seed of all chance; 0 takes the time");
}

// The platform's port stands in only for an unset one; a port set to 0 is returned as 0.
int Config::loginPort() const { return LOGIN_PORT.value_or(isDesktop() ? kDesktopLoginPort : kDeviceLoginPort); }

// A channel that is set wins on every platform and is returned unchecked, even if it lacks the
// three numbers.
std::string Config::channel() const {
  if (!CHANNEL.empty()) return CHANNEL;
  if (isAndroid()) return "2,234,0";
  return isIOS() ? "6,602,0" : "7,701,0";
}

// Takes the piece at index 1 between the commas, so a CHANNEL without commas gives it too few
// pieces to choose from.
std::string Config::httpChannel() const { return valueAt(strings::split(channel(), ","), 1); }

}  // namespace parlour
