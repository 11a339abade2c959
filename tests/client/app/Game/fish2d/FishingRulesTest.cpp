/*
 * Pins the arithmetic behind the fishing table by worked examples: aiming, hit boxes, gold shown
 * in beans, ids, cannon levels and the paths that fish follow. No stage is needed, as the rules
 * are plain functions and one small table.
 */
#include <gmock/gmock.h>

#include "client/app/Game/fish2d/rules/CannonLevels.h"
#include "client/app/Game/fish2d/rules/FishPath.h"

namespace parlour::fish {
namespace {

TEST(FishingRules, AimsGrowClockwiseAndATouchBelowThePivotIsOutOfReach) {
  // Angles are in units of pi. The two functions agree until the aim reaches a quarter turn to the
  // right; from there the touch angle is a full turn less, so 0.5 becomes -1.5 and 1 becomes -1.
  const struct {
    Vec2 way;
    double aim, touch;
  } cases[] = {{{0, 9}, 0, 0}, {{9, 9}, 0.25, 0.25}, {{9, 0}, 0.5, -1.5}, {{0, -9}, 1, -1}, {{-9, 0}, -0.5, -0.5}};
  for (const auto& [way, aim, touch] : cases) {
    EXPECT_DOUBLE_EQ(calcRotate({100, 100}, Vec2(100, 100) + way), aim * kPi);
    EXPECT_DOUBLE_EQ(calcTouchRotate({100, 100}, Vec2(100, 100) + way), touch * kPi);
  }
}

TEST(FishingRules, AHitMustLieInBothTheTurnedAndTheUnturnedBox) {
  const Size shark = *hitBoxOf(14, 0);
  EXPECT_TRUE(compute_collision({}, shark, 0, {30, 100}, 10));
  EXPECT_TRUE(compute_collision({}, shark, kPi / 2, {30, 44}, 10));
  EXPECT_FALSE(compute_collision({}, shark, kPi / 2, {30, 45}, 10));
  // This point is near enough along the turned box, but too far to the side of the unturned one;
  // two lines above it is the turned box that decides between 44 and 45.
  EXPECT_FALSE(compute_collision({}, shark, kPi / 2, {90, 0}, 10));

  // Some types take the box of the second type given, while others, such as 51, have their own.
  // Without a box the result is empty.
  EXPECT_EQ(hitBoxOf(BIRD_TYPE_RED, 14), shark);
  EXPECT_EQ(hitBoxOf(51, 14), Size(225, 90));
  EXPECT_FALSE(hitBoxOf(30, 0));
  EXPECT_FALSE(hitBoxOf(BIRD_TYPE_CHAIN, 200));
}

TEST(FishingRules, GoldShowsInBeansWithAtMostTwoDecimals) {
  for (const auto& [gold, text] :
       {std::pair{12345, "1.23"}, {20000, "2"}, {15, "0"}, {1000000, "100"}, {-5000, "-0.5"}}) {
    EXPECT_EQ(getGoldScale(gold), text);
  }
}

TEST(FishingRules, IdsRunFromOneToAMillionAndStartAgain) {
  // The counter is shared by the whole process, so the test starts from whatever id comes next and
  // walks up to the last one.
  int id = getNewIndex();
  for (int calls = 0; id != 1000000 && calls < 1000000; ++calls) id = getNewIndex();
  EXPECT_EQ(id, 1000000);
  EXPECT_EQ(getNewIndex(), 1);
  EXPECT_EQ(getNewIndex(), 2);
}

TEST(FishingRules, LevelsOutsideTheTableStandForTheFirst) {
  CannonLevels levels;
  EXPECT_EQ(levels.getCannonMripleByLevel(1), 0);
  EXPECT_FALSE(levels.getBulletConfig(1));
  // The count, not the length of the list, bounds the table: 30 lies past it and has no level, and
  // level 3 falls back to the first multiple.
  levels.mulriple_count_ = 2;
  levels.cannon_mulriple_ = {10, 20, 30};
  EXPECT_EQ(levels.getCannonLevelByMriple(20), 2);
  EXPECT_EQ(levels.getCannonLevelByMriple(30), 0);
  EXPECT_EQ(levels.getCannonMripleByLevel(3), 10);
}

TEST(FishingRules, APathFileIsDescrambledAndItsBadPointsSkipped) {
  std::string bytes = "(9,9,9)\r\n(1,2,359)\r\n\n(oops)\r x (3,4)\r (5.5,-6,1);;";
  for (char& byte : bytes) byte ^= 0x21;
  bytes.pop_back();
  const FishPath path = parsePathFile(bytes, 0x21);
  // The first line is left out although it is well formed, and so are points without three
  // numbers. Spaces or other text before a point do no harm.
  EXPECT_THAT(path, testing::ElementsAre(Move_Point{{1, 2}, 359}, Move_Point{{5.5, -6}, 1}));
  // The place is half way between the two points, but the angle is still that of the point behind.
  // A share beyond the end gives the last point.
  EXPECT_EQ(pointAlong(path, 0.5), (Move_Point{{3.25, -2}, 359}));
  EXPECT_EQ(pointAlong(path, 7), path.back());
  EXPECT_TRUE(parsePathFile("", 0x21).empty());
}

TEST(FishingRules, AFlippedPathIsShiftedFirstAndItsAnglesMirrored) {
  for (const auto& [angle, flipped] : {std::pair{0.f, 180.f}, {90, 90}, {200, 340}, {270, 270}, {370, 170}}) {
    // The shift makes (15, 120), and the flip then takes the height from 750, which leaves 630.
    // Angles become 180 less the angle, brought into one turn: 200 gives -20, so 340.
    EXPECT_EQ(placePath({{{10, 100}, angle}}, {5, 20}, true).front(), (Move_Point{{15, 630}, flipped}));
  }
}

}  // namespace
}  // namespace parlour::fish
