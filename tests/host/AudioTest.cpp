#include <gmock/gmock.h>

#include <sstream>

#include "host/desktop/MixerAudio.h"

namespace parlour::test {
namespace {

// Whether the machine has sound or not, what reaches stderr at the start is what the log says: at most that the game
// plays in silence.
TEST(DesktopSound, StartsWithoutPrintingPastTheLog) {
  testing::internal::CaptureStderr();
  {
    const host::MixerAudio audio([](const std::string& sound) { return sound; });
  }
  std::istringstream printed(testing::internal::GetCapturedStderr());
  for (std::string line; std::getline(printed, line);) EXPECT_THAT(line, testing::HasSubstr("playing in silence"));
}

}  // namespace
}  // namespace parlour::test
