#pragma once

// Amounts, names and times as the screens show them, the forms' validators, and the device id. Rarely needed relatives
// are in app/help/: TextUtils.h, DeviceUtils.h and NodeEffects.h.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Json.h"

namespace parlour::Utils {

// A quantity whose parts may be shown in separate labels.
struct Measure {
  std::string number, unit;

  std::string text() const { return number + unit; }
};

enum class Decimals { Automatic, Never, One };

struct AmountStyle {
  bool letters = false;  // "w" and "y", for bitmap fonts
  Decimals decimals = Decimals::Automatic;
  bool plus = false;
};

// An amount in 万 or 亿, cut and never rounded: 12345 is "1.23万". A value that is no number gives "".
std::string numWYExression(double amount, AmountStyle style = {});
std::string numWYExression(const Json& amount, AmountStyle style = {});
Measure numWYUnit(double amount, AmountStyle style = {});

// A price: "6", "6.5", and "0" for less than nothing.
std::string formatNum(double number);

// The largest unit only: "2天", "1小时", "59分钟".
std::string toDayHourMins(std::int64_t seconds);
Measure toDayHourMinsUnit(std::int64_t seconds);

// A timestamp in the player's time zone, by a strftime pattern.
std::string formatTime(const std::string& pattern, std::int64_t timestamp);

// The length in bytes of the UTF-8 character that begins with this byte.
int charsize(unsigned char lead);

// From the `first` character (counted from 1) up to a display width in which a multibyte character counts 2. The last
// character is taken even when only half of it fits.
std::string utf8sub(std::string_view text, int first, int width);

// The text cut to a display width, and marked when something is missing. Nicknames are 8 wide.
std::string ellipsize(std::string_view text, int width = 8, std::string_view mark = "..");

bool CheckPhoneNum(std::string_view text);
bool checkVerifyCode(std::string_view text);
bool checkWechat(std::string_view text);
bool CheckURL(std::string_view text);

// Whether the text is at least `minimum` decimal digits and nothing else.
bool isDigits(std::string_view text, std::size_t minimum = 1);

// True on the desktop and in a phone's debug build.
bool checkDebug();

// The device id. It is a guest account's only credential: never log it.
std::string getUnionId();
// The desktop's, made on first use and kept for the run. Setting none makes the next one new.
std::string getPCUnionID();
void setPCUnionID(std::optional<std::string> id);
std::string guid();

}  // namespace parlour::Utils
