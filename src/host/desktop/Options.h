#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "host/Settings.h"

namespace parlour::host {

struct WindowSize {
  static constexpr int kSmallestSide = 200;
  static constexpr int kLargestSide = 8192;

  int width = 1334;
  int height = 750;

  // From "WxH"; nothing when that is not the form, or no window could have the size.
  static std::optional<WindowSize> parse(std::string_view text);
};

// What the command line asks for, apart from the settings.
struct Options {
  std::filesystem::path dataDir;
  WindowSize size;
  std::string openPath;
};

// The program is to end at once with this code: help was asked for, or the command line is wrong.
struct ExitCode {
  int value = 0;
};

// Reads the command line, and applies every `--config` and then every `--set` to the settings.
std::variant<Options, ExitCode> parseOptions(int argc, const char* const* argv, Settings& settings, std::ostream& out,
                                             std::ostream& errors);

}  // namespace parlour::host
