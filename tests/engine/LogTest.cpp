/*
 * Checks loggable() against a table of texts and the exact form that each must take in the log.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"

namespace parlour::test {
namespace {

struct Case {
  const char* why;
  std::string text;
  std::string logged;
};

TEST(Loggable, KeepsReadableTextAndMakesEachUnfitCharacterOrByteAQuestionMark) {
  // A well-formed but unfit character gives one mark, so the two bytes of the C1 code become one,
  // while malformed bytes give a mark apiece. The length 7 keeps the text after its NUL.
  const Case cases[] = {
      {"plain text and Chinese", "房卡不足 room 100201", "房卡不足 room 100201"},
      {"a newline that would forge a line", "ok\n00:00:00.000 info forged", "ok?00:00:00.000 info forged"},
      {"a carriage return, a tab and NUL", std::string("a\rb\tc\0d", 7), "a?b?c?d"},
      {"a terminal's escape sequence", "\x1b[2Jcleared", "?[2Jcleared"},
      {"DEL and a C1 code", "x\x7fy\xc2\x9bz", "x?y?z"},
      {"a lone continuation byte", "a\x80z", "a?z"},
      {"a character cut short at the end", "中\xe6\x96", "中??"},
      {"an overlong slash", "\xc0\xaf", "??"},
      {"an encoded surrogate", "\xed\xa0\x80", "???"},
      {"four-byte characters stay", "🀄 and 🂡", "🀄 and 🂡"},
      {"nothing", "", ""},
  };
  for (const Case& each : cases) EXPECT_EQ(loggable(each.text), each.logged) << each.why;
}

}  // namespace
}  // namespace parlour::test
