#pragma once

// The less common text and number helpers of `Utils`.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/Utils.h"
#include "client/extend/bitExtend.h"

namespace parlour::Utils {

// "999", "1.2K", "3.4M"; cut, never rounded.
std::string numThousandExpression(double amount);

// Hours within the day, minutes and seconds, two digits each; "0" when no time is left.
std::string toTimeHour(std::int64_t seconds, std::string_view separator = ":");
// Today, as "2024-05-15".
std::string getDate();

struct CharacterCounts {
  int all = 0, singleByte = 0, multibyte = 0;
};

CharacterCounts utf8len(std::string_view text);
// The size of the character at a byte position counted from 0; 0 past the end.
int SubStringGetByteCount(std::string_view text, std::size_t position);
std::vector<std::string> changeStringToTb(std::string_view text);
// The whole characters within the first bytes.
std::string checkByteLen(std::string_view text, std::size_t bytes);
// Runs of so many characters, joined by "&&&".
std::string addNByteLen(std::string_view text, std::size_t characters);

// "%XX" for every byte but letters, digits, ".", "-" and the blank, and back.
std::string urlEncode(std::string_view text);
std::string urlDecode(std::string_view text);
// "_4e2d" for "中", and back; the way back ends with a zero byte.
std::string changeUtfToUnicode(std::string_view text);
std::string changeUnicodeToUtf8(std::string_view text);

// The picture of a chat face such as "/0Xface_3", and of an emoji.
std::optional<std::string> getFace(std::string_view text);
std::optional<std::string> checkEmoji(std::string_view character);

// Digits "0" to "9" and "A" to "G", so bases from 2 to 17. An unknown digit counts 0.
std::string ConvertDec2X(std::uint64_t number, unsigned base);
std::uint64_t ConvertStr2Dec(std::string_view digits, unsigned base);

// The first, the next two and the last four hexadecimal digits of a match id, each read as a decimal number.
struct MatchIdParts {
  std::uint64_t first = 0, middle = 0, last = 0;
};

MatchIdParts calcMatchIdCfgId(std::uint64_t matchId);

// The least significant bit first.
bit::BitList d2bReverse(std::uint32_t value);

// Orders tiles by suit and number, the missing suit last.
void rankChess(std::vector<int>& tiles, std::optional<int> missingSuit = {});

bool checkId(std::string_view text);
bool checkNum(std::string_view text);
bool checkActiveNum(std::string_view text);
bool CheckQQNum(std::string_view text);
bool checkTeaHouseId(std::string_view text);

// What follows "f:" in an IPv4 address written as an IPv6 one.
std::string getIpStr(std::string_view address);

struct TimeParts {
  std::int64_t seconds = 0, minutes = 0, hours = 0, days = 0;
};

TimeParts secondChangeToTime(std::int64_t seconds);

}  // namespace parlour::Utils
