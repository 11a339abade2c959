// Prints "name value" lines. Each ratio is of two things measured side by side in this run, so that it says something
// on any machine. An argument picks the groups whose name contains it.

#include <sys/wait.h>
#include <unistd.h>

#include "bench/Bench.h"
#include "engine/Log.h"

int main(int count, char** arguments) {
  using namespace parlour::test;
  parlour::setConsoleLogLevel(parlour::LogLevel::Error);
  const std::string_view wanted = count > 1 ? arguments[1] : "";
  if (wanted == kFirstFrameOption) drawFirstFrame();

  const std::pair<std::string_view, void (*)()> groups[] = {
      {"start", benchStart},       {"sprites", benchSprites}, {"lobby", benchLobby}, {"mahjong", benchMahjong},
      {"doudizhu", benchDouDiZhu}, {"fishing", benchFishing}, {"idle", benchIdle},   {"opening", benchOpening},
      {"memory", benchMemory},     {"growth", benchGrowth}};
  int failures = 0;
  for (const auto& [name, run] : groups) {
    if (name.find(wanted) == name.npos) continue;
    // A process to each group, so that none inherits another's memory.
    if (fork() == 0) return parlour::runProtected(name, run) ? EXIT_SUCCESS : EXIT_FAILURE;
    int status = 0;
    failures += wait(&status) < 0 || status != 0;
  }
  return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
