/*
 * Formats amounts and times, cuts and counts UTF-8 text by character, converts between encodings
 * and number bases, names face and emoji pictures, and checks typed input. The counting and
 * cutting helpers share one splitter, which takes the length of each character from its first
 * byte. The match id helper chains the two base converters, and relies on the second accepting
 * digits beyond its base.
 */
#include "client/app/help/TextUtils.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <utility>

#include "client/extend/stringEx.h"
#include "client/services.h"
#include "engine/Utf8.h"
#include "host/Settings.h"

namespace parlour::Utils {
namespace {

// A digit's value is its place here, and the length, 17, is the highest base that ConvertDec2X
// takes. Lower-case letters are not found.
constexpr std::string_view kDigits = "0123456789ABCDEFG";
constexpr int kFaceCount = 24;

// A picture is named by its set and its place in the set's grid.
constexpr std::size_t kEmojiColumns = 7;
// The order within a set decides the picture's name, so a character inserted in the middle would
// shift the names of those after it.
constexpr std::pair<std::string_view, std::u32string_view> kEmojiSets[] = {
    {"flowers", U"☀☁☔⛄⚡🌀🌊🌙🌸🌷🍀🌹🌻🌺🍁🍂🌴🌵🌾🐱🐶"}, {"smiles", U"😄😊😃☺😉😍😘😚😳😌😁😜😝😒😏😓😔😞😢😭😂😱😠😡👍👎👌👏"},
    {"bells", U"🔔🎁🎉🎈🎄🎂🏆💰🀄🎲🎯🎵📱💡🔑🔒☕🍺🍚🍜🍉"},   {"cars", U"🚗🚕🚌🚓🚑🚒🚚🚲🚄✈🚀⛵🚢🏠"},
    {"numbers", U"⬆⬇⬅➡⭕❌❓❗♠♥♣♦🆗🆕"},
};

}  // namespace

std::string numThousandExpression(double amount) {
  // Cuts to one decimal and never rounds up: 1259 gives 1.2 thousand, and 999999 gives 999.9
  // thousand, not 1000.
  const auto inUnits = [&](double unit) { return strings::fromNumber(std::floor(amount * 10 / unit) / 10); };
  if (amount >= 1e6) return inUnits(1e6) + "M";
  return amount >= 1e3 ? inUnits(1e3) + "K" : strings::fromNumber(amount);
}

TimeParts secondChangeToTime(std::int64_t seconds) {
  // 90061 seconds come apart into one second, one minute, one hour and one day.
  return {seconds % 60, seconds / 60 % 60, seconds / 3600 % 24, seconds / 86400};
}

std::string toTimeHour(std::int64_t seconds, std::string_view separator) {
  if (seconds <= 0) return "0";
  const TimeParts time = secondChangeToTime(seconds);
  // Argument 0 is the separator, used twice. The days are left out, so the hours run from 00 to
  // 23.
  return fmt::format("{1:02}{0}{2:02}{0}{3:02}", separator, time.hours, time.minutes, time.seconds);
}

std::string getDate() { return formatTime("%Y-%m-%d", GHost->clock.seconds()); }

int SubStringGetByteCount(std::string_view text, std::size_t position) {
  return position < text.size() ? charsize(static_cast<unsigned char>(text[position])) : 0;
}

std::vector<std::string> changeStringToTb(std::string_view text) {
  std::vector<std::string> characters;
  // Moves on by the bytes really taken, so a character cut off at the end of the text cannot carry
  // it past the end. This needs a length of at least 1 for each first byte.
  for (std::size_t at = 0; at < text.size(); at += characters.back().size()) {
    characters.emplace_back(text.substr(at, SubStringGetByteCount(text, at)));
  }
  return characters;
}

CharacterCounts utf8len(std::string_view text) {
  CharacterCounts counts;
  for (const std::string& character : changeStringToTb(text)) {
    ++counts.all;
    ++(character.size() == 1 ? counts.singleByte : counts.multibyte);
  }
  return counts;
}

std::string checkByteLen(std::string_view text, std::size_t bytes) {
  std::string run;
  for (const std::string& character : changeStringToTb(text)) {
    // Stops before a character that would not fit whole: a limit of 4 keeps one of two three-byte
    // characters, as the second would reach 6.
    if (run.size() + character.size() > bytes) break;
    run += character;
  }
  return run;
}

std::string addNByteLen(std::string_view text, std::size_t characters) {
  std::string joined;
  std::size_t taken = 0;
  for (const std::string& character : changeStringToTb(text)) {
    // Groups of 2 turn "abcde" into "ab&&&cd&&&e". Nothing goes before the first character, and a
    // group size of 0 means no separators and no division by zero.
    if (taken > 0 && characters > 0 && taken % characters == 0) joined += "&&&";
    joined += character;
    ++taken;
  }
  return joined;
}

std::string urlEncode(std::string_view text) {
  std::string encoded;
  for (const char c : text) {
    // isalnum is undefined for negative values, which bytes above 127 can be as plain char.
    const auto byte = static_cast<unsigned char>(c);
    const bool plain = std::isalnum(byte) || c == '.' || c == '-' || c == ' ';
    encoded += plain ? std::string(1, c) : fmt::format("%{:02X}", byte);
  }
  return encoded;
}

std::string urlDecode(std::string_view text) {
  return strings::unescape(strings::replace({"+"}, "%2B", text).text);  // a plus is no blank here
}

std::string changeUtfToUnicode(std::string_view text) {
  std::string codes;
  // "A" becomes "_0041"; four digits are the least, and a code above FFFF takes five or six.
  for (const std::uint32_t code : decodeUtf8(text)) codes += fmt::format("_{:04x}", code);
  return codes;
}

std::string changeUnicodeToUtf8(std::string_view text) {
  std::u32string characters;
  for (const std::string& digits : strings::split(text, "_")) {
    // from_chars leaves the code as it was when it finds no hex digits, so such a piece becomes
    // the replacement character.
    std::uint32_t code = kReplacementCharacter;
    std::from_chars(digits.data(), digits.data() + digits.size(), code, 16);
    characters += static_cast<char32_t>(code);
  }
  return encodeUtf8(characters) + '\0';
}

std::optional<std::string> getFace(std::string_view text) {
  constexpr std::string_view kPrefix = "/0Xface_";
  // A missing prefix and an unreadable number both become 0, which the range check below turns
  // away.
  const auto number = text.starts_with(kPrefix) ? host::parseInteger(text.substr(kPrefix.size())).value_or(0) : 0;
  if (number < 1 || number > kFaceCount) return std::nullopt;
  return fmt::format("Image_{}.png", number);
}

std::optional<std::string> checkEmoji(std::string_view character) {
  const std::u32string decoded = decodeUtf8(character);
  // A symbol made of several code points, such as one with a variation selector, finds no picture.
  if (decoded.size() != 1) return std::nullopt;
  for (const auto& [set, members] : kEmojiSets) {
    if (const auto at = members.find(decoded[0]); at != std::u32string_view::npos) {
      // Rows and columns count from 1: the tenth flower has index 9, so 9 / 7 + 1 and 9 % 7 + 1
      // give "flowers_02_03.png".
      return fmt::format("{}_{:02}_{:02}.png", set, at / kEmojiColumns + 1, at % kEmojiColumns + 1);
    }
  }
  return std::nullopt;
}

std::string ConvertDec2X(std::uint64_t number, unsigned base) {
  if (base < 2 || base > kDigits.size()) return "";
  std::string digits;
  // The body runs before the test so that zero gives "0" and not an empty text.
  do {
    digits.insert(digits.begin(), kDigits[number % base]);
  } while (number /= base);
  return digits;
}

std::uint64_t ConvertStr2Dec(std::string_view digits, unsigned base) {
  std::uint64_t number = 0;
  for (const char digit : digits) {
    const auto value = kDigits.find(digit);
    // An unknown character counts as zero but still takes a place: "1x2" in base 10 gives 102.
    number = number * base + (value == std::string_view::npos ? 0 : value);
  }
  return number;
}

MatchIdParts calcMatchIdCfgId(std::uint64_t matchId) {
  const std::string hex = ConvertDec2X(matchId, 16);
  const std::string lastFour = hex.substr(hex.size() - std::min<std::size_t>(hex.size(), 4));
  // The hex digits are read as if they were decimal: 0x1230045 gives 1, 23 and 45. The hex text
  // has at least one digit, so taking a part from position 1 cannot throw.
  return {ConvertStr2Dec(hex.substr(0, 1), 10), ConvertStr2Dec(hex.substr(1, 2), 10), ConvertStr2Dec(lastFour, 10)};
}

bit::BitList d2bReverse(std::uint32_t value) {
  bit::BitList bits = bit::d2b(value);
  std::ranges::reverse(bits);
  return bits;
}

void rankChess(std::vector<int>& tiles, std::optional<int> missingSuit) {
  // False sorts before true, so the missing suit goes to the end and each group stays ascending.
  // With suit 1 missing, 17, 35, 2 becomes 2, 35, 17, since 17 / 16 is 1. Without a missing suit
  // the order is plain.
  std::ranges::sort(tiles, {}, [&](int tile) { return std::pair(tile / 16 == missingSuit, tile); });
}

bool checkId(std::string_view text) { return text.size() == 6 && isDigits(text); }

bool checkNum(std::string_view text) { return isDigits(text); }

bool checkActiveNum(std::string_view text) {
  return text.size() >= 6 && std::ranges::all_of(text, [](unsigned char c) { return std::isalpha(c) != 0; });
}

bool CheckQQNum(std::string_view text) { return isDigits(text, 4) && text[0] != '0'; }

bool checkTeaHouseId(std::string_view text) { return isDigits(text, 5) && text[0] != '0'; }

// Keeps what follows the last "f:", which strips the prefix of an IPv4-mapped IPv6 address; a
// plain IPv4 address stays whole.
std::string getIpStr(std::string_view address) { return strings::explode(address, "f:").back(); }

}  // namespace parlour::Utils
