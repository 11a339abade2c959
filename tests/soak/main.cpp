// Abuses the client for some minutes of virtual time. Each episode has a process of its own, so that a sanitizer's
// report or a hang ends only that one, and `--episode` plays it again with its log.

#include <google/protobuf/stubs/logging.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <csignal>

#include "soak/Episode.h"

namespace {

using namespace parlour;
using namespace parlour::test;

constexpr unsigned kHangSeconds = 240;

bool play(std::uint64_t seed, Tally& tally, const std::string& picture) {
  // As a fault of memory, a hang gets its stack printed by the sanitizer.
  std::signal(SIGALRM, [](int) { std::raise(SIGSEGV); });
  alarm(kHangSeconds);
  Episode episode(seed, tally);
  try {
    episode.play();
    return true;
  } catch (const std::exception& failure) {
    fmt::print("{}\n", failure.what());
    if (!picture.empty()) episode.savePicture(picture);
    return false;
  }
}

bool playApart(std::uint64_t seed, Tally& tally) {
  std::fflush(stdout);
  if (fork() == 0) std::exit(play(seed, tally, "") ? EXIT_SUCCESS : EXIT_FAILURE);
  int status = 0;
  return wait(&status) > 0 && status == 0;
}

}  // namespace

int main(int count, char** arguments) {
  std::uint64_t seed = 1, again = 0;
  double minutes = 5;
  std::string picture;
  CLI::App options("Taps at random, breaks the links and forges messages.");
  options.add_option("--seed", seed, "the same seed gives the same run");
  options.add_option("--minutes", minutes, "of abuse, in virtual time");
  options.add_option("--episode", again, "play only the episode of this number, and show its log");
  options.add_option("--picture", picture, "with --episode: a PNG file for the screen at a failure");
  CLI11_PARSE(options, count, arguments);

  const google::protobuf::LogSilencer invalidTextIsIntended;
  auto& tally = *new (mmap(nullptr, sizeof(Tally), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Tally;
  if (again != 0) return play(again, tally, picture) ? EXIT_SUCCESS : EXIT_FAILURE;

  setConsoleLogLevel(LogLevel::Error);
  Random numbers(seed);
  for (double played = 0; played < minutes * 60; played += Episode::kSeconds) {
    const std::uint64_t episode = numbers.between(1, 999'999'999);
    if (playApart(episode, tally)) continue;
    ++tally.failures;
    fmt::print("episode {} failed\n", episode);
  }
  fmt::print("taps {} messages {} cuts {} match waits {} ({:.0f} min) failures {}\n", tally.taps, tally.messages,
             tally.cuts, tally.matchWaits, tally.matchWaitSeconds / 60, tally.failures);
  return tally.failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
