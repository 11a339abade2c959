#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace parlour::host {

// The bytes of a file, or nothing when it cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& path);

// Replaces a file in one step, so that no reader ever finds half of it, and creates its folders. Only the user can
// read the result. Logs and returns false on failure.
bool writeFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace parlour::host
