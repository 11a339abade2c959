/*
 * Turns the command line into `Options`, or into an exit code when the program should stop at
 * once. Settings are changed on the way, first from the files and then from the single
 * assignments, so the later source wins.
 */
#include "host/desktop/Options.h"

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "host/Version.h"

namespace parlour::host {

namespace {

constexpr int kUsageError = 2;

std::filesystem::path defaultDataDir() {
  const char* const dataHome = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is ignored, as if it were unset.
  if (dataHome != nullptr && *dataHome == '/') return std::filesystem::path(dataHome) / "parlour";
  const char* const home = std::getenv("HOME");
  return std::filesystem::path(home != nullptr ? home : ".") / ".local/share/parlour";
}

}  // namespace

std::optional<WindowSize> WindowSize::parse(std::string_view text) {
  const auto cross = text.find('x');
  if (cross == std::string_view::npos) return std::nullopt;
  // A side that is not a number becomes 0 and so fails the range check below. "1334x750" splits at
  // position 4 and passes, while "100x750" fails because its smaller side is under 200.
  const auto width = parseInteger(text.substr(0, cross)).value_or(0);
  const auto height = parseInteger(text.substr(cross + 1)).value_or(0);
  if (std::min(width, height) < kSmallestSide || std::max(width, height) > kLargestSide) return std::nullopt;
  return WindowSize{static_cast<int>(width), static_cast<int>(height)};
}

std::variant<Options, ExitCode> parseOptions(int argc, const char* const* argv, Settings& settings, std::ostream& out,
                                             std::ostream& errors) {
  Options options;
  std::vector<std::string> configFiles;
  std::vector<std::string> assignments;
  std::string dataDir = defaultDataDir();
  std::string size = "1334x750";

  // The help text takes in the defaults and the settings' descriptions here, so the settings must
  // be declared before this function is called, and the defaults are quoted before parsing
  // overwrites them.
  CLI::App app("Parlour: mahjong, Dou Di Zhu and fishing, online.", "parlour");
  app.set_version_flag("--version", std::string("parlour ") + kVersion);
  app.add_option("--config", configFiles, "Read settings from a file of NAME=VALUE lines")
      ->type_name("FILE")
      ->allow_extra_args(false);
  app.add_option("--set", assignments, "Change a setting; holds over the file")
      ->type_name("NAME=VALUE")
      ->allow_extra_args(false);
  app.add_option("--data-dir", dataDir, "Where the store and downloads are kept [" + dataDir + "]")->type_name("DIR");
  app.add_option("--size", size, "The window's size [" + size + "]")->type_name("WxH");
  app.add_option("--open", options.openPath, "Open this view once the lobby is up")->type_name("PATH");
  app.footer("The log is written to standard error; DEBUG sets how much of it there is.\n\nSettings:\n" +
             settings.describe());

  try {
    app.parse(argc, argv);
    for (const auto& file : configFiles) settings.load(file);
    for (const auto& assignment : assignments) settings.assign(assignment);
    const auto windowSize = WindowSize::parse(size);
    if (!windowSize) throw SettingError("--size takes a width and a height from 200 to 8192, such as 1334x750");
    if (dataDir.empty()) throw SettingError("--data-dir takes a folder");
    options.size = *windowSize;
    options.dataDir = dataDir;
    return options;
  } catch (const CLI::Success& request) {
    return ExitCode{app.exit(request, out, errors)};
  } catch (const std::runtime_error& error) {
    errors << "parlour: " << error.what() << " (see --help)\n";
    return ExitCode{kUsageError};
  }
}

}  // namespace parlour::host
