/*
 * Pins down the language extensions: string functions, 32-bit operations, card bytes, tables as
 * text and coroutines. The tests are independent of each other and need no client. Many
 * expectations concern malformed or extreme input, which has to be passed through, dropped or
 * refused in a fixed way.
 */
#include <gmock/gmock.h>

#include "client/extend/Coroutine.h"
#include "client/extend/TableText.h"
#include "client/extend/bitExtend.h"
#include "client/extend/patterns.h"
#include "client/extend/stringEx.h"
#include "client/model/zq.h"

namespace parlour::test {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

TEST(Strings, SplitOnAnySeparatorAndDropEmptyFields) {
  // Each character of the second argument is a separator by itself, not the pair as a whole.
  EXPECT_THAT(strings::split(",1-2,,3,", ",-"), ElementsAre("1", "2", "3"));
  EXPECT_THAT(strings::split(""), ElementsAre());
  // A field must be a number from end to end, so 3x is dropped, and so is nan; a leading space is
  // allowed.
  EXPECT_THAT(strings::splitToNumber("1,a,3x,nan, -2.5", ","), ElementsAre(1, -2.5));
}

TEST(Strings, EscapeReplaceAndDecode) {
  EXPECT_EQ(strings::escape("a b+c%\n中"), "a+b%2Bc%25%0A中");
  // Escapes that are incomplete or not hexadecimal stay as they stand, while %41 becomes A.
  EXPECT_EQ(strings::unescape("a+b%2Bc%zz%41%4"), "a b+c%zzA%4");
  // The pairs work one after the other on the result so far: a-ab becomes b-bb with two
  // replacements, then b-b with a third.
  const auto replaced = strings::replace({"a", "bb"}, "b", "a-ab");
  EXPECT_EQ(replaced.text, "b-b");
  EXPECT_EQ(replaced.count, 3);
  // Decoded in a single pass, so the &lt; that comes out of &amp;lt; is not decoded again.
  EXPECT_EQ(strings::decodeEntities("&amp;lt; &x &yen;&nope;"), "&lt; &x ¥&nope;");
  EXPECT_EQ(strings::camelCase("round_end-time"), "roundEndTime");
  EXPECT_EQ(strings::strip("  a b  "), "a b");
  EXPECT_EQ(strings::strpos("go HOME", strings::caseInsensitive(R"(\shome)")), 2);
}

TEST(Bits, TakeAnyCount) {
  // The shift fills with zeros: -16 is 0xFFFFFFF0 and becomes 0x0FFFFFFF.
  EXPECT_EQ(bit::rshift(-16, 4), 268435455);
  // Counts of 32 push every bit out, where the built-in operators would be undefined.
  EXPECT_EQ(bit::rshift(5, 32) + bit::lshift(1, 32) + bit::lshift(1, -1), 0);
  EXPECT_EQ(bit::d2b(1).back(), 1);
  EXPECT_EQ(bit::b2d(bit::d2b(0x80000005)), 0x80000005);
}

TEST(CardBytes, HaveAFaceAndASuitUnlessTheyAreNoCards) {
  EXPECT_EQ(zq::POKER_VALUE(0x4F), 15);
  EXPECT_EQ(zq::POKER_COLOR(0x3D), 0x30);
  for (const int byte : {-1, 0x0E, 0x10, 0x40, 0x41, 0x50}) EXPECT_FALSE(zq::CARD_COLOR(byte)) << byte;
  EXPECT_EQ(zq::getLogicRankString("12/30", true), "BC/da");
  // The result takes the sign of the divisor, unlike the % operator.
  EXPECT_EQ(zq::mod(-1, 16), 15);
  EXPECT_EQ(zq::mod(1, -16), -15);
}

TEST(TableText, ReadsBackWhatItWrites) {
  // Keys that continue the count from 1 are left out. The 3 is written because 2 was skipped, and
  // the comma and brace inside the quotes must not end the field.
  const std::pair<Table, const char*> cases[] = {
      {{}, "{}"},
      {listOf({listOf({1.0, -0.5}), listOf({1e15})}), "{{1,-0.5},{1e+15}}"},
      {{{1.0, true}, {"name"s, "a,}"s}, {3.0, false}}, "{true,['name']='a,}',[3]=false}"},
  };
  for (const auto& [table, text] : cases) {
    EXPECT_EQ(TableToStr(table), text);
    EXPECT_TRUE(StrToTable(text) == table) << text;
  }
}

TEST(TableText, RefusesWhatIsNotInTheForm) {
  // The long run of braces checks that deep nesting is refused instead of exhausting the stack.
  for (const std::string& text :
       {""s, "1"s, "{1"s, "{1,}"s, "{'it's'}"s, "{}x"s, "{[1]2}"s, std::string(100000, '{')}) {
    EXPECT_FALSE(StrToTable(text)) << text.substr(0, 10);
  }
}

using Resume = yield<int>::Continuation;

Coroutine<int> addAnswers(Resume& later) {
  // Answers while it is still being awaited, before control returns to the caller; the next one
  // hands its continuation out to be called later.
  yield<int> atOnce([](const Resume& resume) { resume(1); });
  yield<int> afterwards([&later](Resume resume) { later = std::move(resume); });
  const int first = co_await atOnce;
  co_return first + co_await afterwards;
}

TEST(Coroutines, GoOnOnceWithEachAnswer) {
  Resume later;
  std::vector<int> results;
  co(addAnswers(later), [&](int sum) { results.push_back(sum); });
  EXPECT_THAT(results, ElementsAre());
  later(2);
  // The sum 1 + 2 has already been delivered, so a second answer must not resume the finished
  // coroutine.
  later(5);
  EXPECT_THAT(results, ElementsAre(3));
}

}  // namespace
}  // namespace parlour::test
