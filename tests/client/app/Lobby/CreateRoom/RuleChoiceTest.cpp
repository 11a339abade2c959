/*
 * Checks how a RuleChoice turns a stored rule string and a series of taps into the text that
 * encode returns. Tests find boxes by name, tap them and compare the whole text, so a change in an
 * unrelated field also fails. The last test builds its own game and options instead of using
 * CreateConfig201.
 */
#include "client/app/Lobby/CreateRoom/RuleChoice.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace parlour {
namespace {

RuleChoice bloodBattle(std::string_view saved) {
  return {CreateConfig201().gameList[1], CreateConfig201().item[0], saved};
}

const RuleChoice::Box& boxOf(const RuleChoice& choice, std::string_view name) {
  return *std::ranges::find_if(choice.boxes(), [&](const auto& box) { return box.info->name == name; });
}

// The index is the box's distance from the start of the array. boxOf dereferences what it finds,
// so the name must belong to an existing box.
void tap(RuleChoice& choice, std::string_view name) { choice.tap(&boxOf(choice, name) - choice.boxes().data()); }

TEST(RuleChoice, AnUnusableStoredStringGivesWayToTheDefault) {
  for (const char* saved : {"", "rules", "1,2,3", "1,1,552,16,8", "1,0,552,32,8", "1,0,2,16,1e99"}) {
    EXPECT_EQ(bloodBattle(saved).encode().text(), "1,0,552,16,8") << saved;
  }
  // A wrong first number alone is replaced by 1, and the other four are kept.
  EXPECT_EQ(bloodBattle("9,4,386,0,4").encode().text(), "1,4,386,0,4");
}

TEST(RuleChoice, TheSwapIsOfferedOnlyToFourButKeepsItsBit) {
  RuleChoice choice = bloodBattle("1,4,2,16,8");
  EXPECT_FALSE(boxOf(choice, "换三张").visible);
  tap(choice, "四人三房");
  EXPECT_TRUE(boxOf(choice, "换三张").visible);
  tap(choice, "三人两房");
  EXPECT_FALSE(boxOf(choice, "换三张").visible);
  EXPECT_EQ(choice.encode().text(), "1,2,2,16,8");
}

TEST(RuleChoice, OptionsFollowThoseTheyDependOn) {
  using enum RuleFlag;
  using enum RuleOption::Mode;
  const std::vector<RuleOption> options = {
      {"short", Hands, Radio, 4},     {"long", Hands, Radio, 8},
      {"low", Cap, Radio, 8},         {"high", Cap, Radio, 64, 0, RuleOption::Rely{Hands, {8}, 8, true}},
      {"base", Overlord, Toggle, 16}, {"extra", NoPlainWin, Toggle, 32, 0, {}, RuleOption::Requirement{Overlord, true}},
  };
  const RuleGame game{.ruleDefault = "1,0,0,64,8",
                      .layout = {{"", {{"short", "long", "unknown"}, {"low", "high"}, {"base", "extra"}}}}};
  RuleChoice choice(game, options, "");

  // Tapping short sets the hands to 4, which high does not accept, so the cap falls from 64 to 8;
  // long brings 64 back. Tapping extra pulls in base, 16 + 32 = 48, and removing base clears both.
  const std::pair<const char*, const char*> steps[] = {
      {"short", "1,0,0,8,4"}, {"long", "1,0,0,64,8"}, {"extra", "1,0,48,64,8"}, {"base", "1,0,0,64,8"}};
  for (const auto& [tapped, rules] : steps) {
    tap(choice, tapped);
    EXPECT_EQ(choice.encode().text(), rules) << tapped;
  }
}

}  // namespace
}  // namespace parlour
