// Prints "name value" lines. Each ratio is of two things measured side by side in this run, so that it says something
// on any machine. An argument picks the groups whose name contains it.

#include "bench/Bench.h"
#include "engine/Log.h"

int main(int count, char** arguments) {
  using namespace parlour::test;
  parlour::setConsoleLogLevel(parlour::LogLevel::Error);
  const std::pair<std::string_view, void (*)()> groups[] = {{"sprites", benchSprites}, {"fishing", benchFishing}};
  for (const auto& [name, run] : groups) {
    if (count < 2 || name.find(arguments[1]) != name.npos) run();
  }
}
