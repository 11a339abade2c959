#pragma once

namespace parlour::host {

// A third field of "1" would mark a debug build.
inline constexpr const char* kVersion = "1.0.0";

}  // namespace parlour::host
