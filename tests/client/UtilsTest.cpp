/*
 * Pins the small text helpers of the client by example: amounts, names, durations, input checks
 * and ids. Most tests walk a table of inputs and expected results, and the edges of each rule are
 * in the tables. Only the version test needs a launched client, since it changes the host's
 * device.
 */
#include <gmock/gmock.h>

#include "client/Utils.h"
#include "client/global.h"
#include "support/Journey.h"

namespace parlour::test {
namespace {

using namespace Utils;

TEST(Amounts, AreCutAndLoseDecimalsAsTheyGrow) {
  // Digits are cut, never rounded: 999999 gives 99.99万, not 100万. Below 100 units two decimals
  // show, below 1000 one, and from there none. An exact multiple of the unit has no decimals, so
  // 10000 is 1万 but 10001 is 1.00万.
  const std::pair<double, const char*> cases[] = {
      {0, "0"},
      {9999, "9999"},
      {12.5, "12.5"},
      {10000, "1万"},
      {10001, "1.00万"},
      {12000, "1.20万"},
      {234567, "23.45万"},
      {999999, "99.99万"},
      {1000000, "100万"},
      {2340000, "234万"},
      {2345678, "234.5万"},
      {9999999, "999.9万"},
      {99999999, "9999万"},
      {100000000, "1亿"},
      {100000001, "1.00亿"},
      {150000000, "1.50亿"},
      {23456789012, "234.5亿"},
      {12300000000, "123亿"},
      {234567890123, "2345亿"},
      {-12345, "-1.23万"},
  };
  for (const auto& [amount, text] : cases) EXPECT_EQ(numWYExression(amount), text);
}

TEST(Amounts, FollowTheStyleAndReadNumericText) {
  EXPECT_EQ(numWYExression(12345, {.decimals = Decimals::Never}), "1万");
  // A fixed number of decimals holds for exact multiples too, which lose them in the default
  // style.
  EXPECT_EQ(numWYExression(20000, {.decimals = Decimals::One}), "2.0万");
  EXPECT_EQ(numWYExression(234567891, {.letters = true}), "2.34y");
  EXPECT_EQ(numWYExression(0, {.plus = true}), "+0");
  EXPECT_EQ(numWYExression(Json("12345")), "1.23万");
  EXPECT_EQ(numWYExression(Json("many")), "");
  // A negative number comes out of formatNum as 0.
  EXPECT_EQ(formatNum(6.0) + " " + formatNum(6.5) + " " + formatNum(-1), "6 6.5 0");
}

TEST(Names, AreCutToADisplayWidth) {
  EXPECT_EQ(utf8sub("张三李四王五", 1, 8), "张三李四");
  // The start counts characters from 1, and a Chinese character is two wide. Here seven letters
  // leave a width of one, yet the character that crosses the limit is kept whole, for a width of
  // nine.
  EXPECT_EQ(utf8sub("abcdefg张三", 1, 8), "abcdefg张");
  EXPECT_EQ(utf8sub("ab张c", 2, 3), "b张");
  EXPECT_EQ(utf8sub("ab", 5, 3), "");
  // A byte that is not valid UTF-8 passes through as one character.
  EXPECT_EQ(utf8sub("a\xFC", 1, 8), "a\xFC");
  EXPECT_EQ(utf8sub("a\xFC", 3, 8), "");
  EXPECT_EQ(ellipsize("张三李四"), "张三李四");
  EXPECT_EQ(ellipsize("张三李四王"), "张三李四..");
}

TEST(Durations, ShowTheirLargestUnit) {
  // Zero is given in days, while 59 seconds are already 0 minutes. The rest below the largest unit
  // is dropped: 172805 seconds are two days and five seconds.
  const std::pair<int, const char*> cases[] = {
      {0, "0天"}, {59, "0分钟"}, {3599, "59分钟"}, {3600, "1小时"}, {172805, "2天"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(toDayHourMins(seconds), text);
}

TEST(Validators, JudgeTheWholeText) {
  const struct {
    bool (*check)(std::string_view);
    std::vector<const char*> good, bad;
  } cases[] = {
      {CheckPhoneNum, {"13900001111"}, {"", "1390000111", "139000011112", "16900001111", "23900001111"}},
      {checkVerifyCode, {"0042"}, {"", "123", "12345", "12a4"}},
      {checkWechat, {"ab", "a-b_1"}, {"", "a", "1ab", "a b"}},
      {CheckURL,
       {"http://ab", "https://a.b/c?d=1"},
       {"http://a", "ftp://ab", "http://ab.", "http://a%20", "http://头像"}},
  };
  for (const auto& [check, good, bad] : cases) {
    for (const char* text : good) EXPECT_TRUE(check(text)) << text;
    for (const char* text : bad) EXPECT_FALSE(check(text)) << text;
  }
}

TEST(DesktopId, HasItsFormAndDoesNotRepeat) {
  EXPECT_THAT(guid(), testing::MatchesRegex("[0-9a-f]{6}(-[0-9a-f]{4}){3}-[0-9a-f]{6}"));
  EXPECT_NE(guid(), guid());
}

using Phone = Journey;

TEST_F(Phone, IsADebugBuildOnlyWhenTheThirdFieldOfItsVersionSaysSo) {
  set("platform", "android");
  launch();
  for (const auto& [version, debug] : {std::pair("1.0.1.5", true), {"1.0.0.1", false}, {"1.0", false}, {"", false}}) {
    // The version is changed after the launch, so checkDebug has to read it anew at each call. A
    // version with fewer than three fields is not a debug build.
    host().device.version = version;
    EXPECT_EQ(checkDebug(), debug) << version;
  }
}

TEST(Vocabulary, SplitKeepsEmptyPiecesAndCurrenciesHaveNames) {
  EXPECT_THAT(split(",a,,b.,", ",").value(), testing::ElementsAre("", "a", "", "b.", ""));
  // An empty separator gives no result at all, rather than a list of one piece.
  EXPECT_FALSE(split("a", ""));
  EXPECT_EQ(CurrencyString(CurrencyType::GOLD), "金豆");
  EXPECT_EQ(CurrencyString(CurrencyType{9}), "");
}

}  // namespace
}  // namespace parlour::test
