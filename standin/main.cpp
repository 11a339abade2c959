#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <thread>

#include "host/Files.h"
#include "host/SystemClock.h"
#include "standin/Standin.h"
#include "standin/areas/Notices.h"
#include "standin/areas/Providers.h"
#include "standin/games/PrivateRooms.h"

namespace {

using namespace parlour;

constexpr std::chrono::milliseconds kPollInterval{5};
constexpr int kMahjongChest = 15;

// A signal handler may write a variable of this type; the loop sees the change after the poll and
// sleep in progress.
volatile std::sig_atomic_t stopRequested = 0;

// A settings file for the client, with what a person at the keyboard needs to know as its comments.
std::string settingsText(standin::Standin& server) {
  std::string text = fmt::format("# Every verification code is {}.\n", standin::Providers::kVerificationCode);
  text += "# Rooms that are always open:";
  for (const standin::Room& room : server.area<standin::RoomList>().rooms) {
    if (room.type != standin::RoomType::Private) continue;
    text += fmt::format(" {} ({})", standin::PrivateRooms::standingNumber(room.kind), room.name);
  }
  // Ends the comment line built piece by piece above; without it the first setting would be part
  // of that comment.
  text += "\n";
  for (const auto& [name, value] : server.clientSettings()) text += fmt::format("{}={}\n", name, value);
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  standin::Standin::Options options;
  // The link leads to the running executable, so `res` is found beside it from any working
  // directory.
  options.resources = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "res";
  std::string settingsFile;

  CLI::App commandLine("Stands in for Parlour's servers on free loopback ports, until it is interrupted.");
  commandLine.add_option("--seed", options.seed, "Decides every deal and draw")->capture_default_str();
  commandLine.add_option("--settings", settingsFile,
                         "Write the client's settings to this file instead of printing them");
  try {
    commandLine.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // CLI11 prints the help or the error here. Help ends with 0 and a bad argument with 2, which
    // leaves 1 for a settings file that can't be written.
    return commandLine.exit(error) == 0 ? 0 : 2;
  }

  for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { stopRequested = 1; });
  const host::SystemClock clock;
  standin::Standin server(clock, options);
  server.player().isNew = true;
  server.player().props[kMahjongChest] = 3;             // on the backpack's first page
  server.area<standin::Notices>().secondsToGreet = 40;  // the marquee would cross the titles of the first popups
  if (settingsFile.empty()) {
    fmt::print("{}", settingsText(server));
    // Into a pipe, standard output is buffered in full, and the loop below would keep a waiting
    // reader from its settings.
    std::fflush(stdout);
  } else if (!host::writeFile(settingsFile, settingsText(server))) {
    return 1;
  }

  while (!stopRequested) {
    server.poll();
    std::this_thread::sleep_for(kPollInterval);
  }
}
