#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace parlour {

// A timestamp whose local clock reading is the time left until midnight, for `Utils::formatTime`.
std::int64_t GetReaminSecondsTo24();

// The names in a folder that do not begin with ".", sorted. None when it cannot be read.
std::vector<std::string> getFileList(const std::filesystem::path& folder);
void deleteAllFolder(const std::filesystem::path& folder);

}  // namespace parlour
