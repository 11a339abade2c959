#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace parlour::host {

// In lower-case hexadecimal.
std::string md5(std::string_view bytes);

// From the system's random source, for ids and keys.
std::string randomBytes(std::size_t count);
std::string randomHex(std::size_t digits);

}  // namespace parlour::host
