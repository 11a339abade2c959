#pragma once

// A few small text and distance functions.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "client/app/help/DeviceUtils.h"

namespace parlour::ComHelpFuc {

// The size in bytes of the first character.
int getUtf8Length(std::string_view text);

// At most four characters, and ".." when there were more.
std::string getStrWithLengthByJSP(std::string_view text);

// The numbers of a list such as "1;2;3".
std::vector<double> getstrdata(std::string_view text);

// Reads backslash-u escapes, and every other byte as a code point. The result ends with a zero byte.
std::string unicode_to_utf8(std::string_view text);

// In whole metres.
std::int64_t getDistance(Utils::Coordinates from, Utils::Coordinates to);

}  // namespace parlour::ComHelpFuc
