#include <gmock/gmock.h>

#include <bit>
#include <functional>
#include <numbers>

#include "client/app/Game/fish2d/CoinFlights.h"
#include "engine/Engine.h"

namespace parlour::fish {
namespace {

// Each coin is flown twice, by the flights and by the action of its course, and the two must agree on
// every frame to the bit: its place and picture, and the frame it lands in. Frames of many lengths end legs and spin
// rounds at all points, also several in one long frame, and frames of a tenth of a second end them on the dot. Some
// coins take off during a frame, one is pushed on its way by something else, and some do not spin.
TEST(CoinFlights, FlyCoinsFrameByFrameWhereTheirActionsWould) {
  Stage screen(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../res");
  Node& tray = *screen.uiNode();
  const FrameAnimation spinning{{"coin0", "coin1", "coin2", "coin3", "coin4", "coin5", "coin6", "coin7"}, 0.1};
  struct Pair {
    Sprite* flown;
    Sprite* acted;
    std::uint64_t flownLanded = 0, actedLanded = 0;
  };
  std::vector<Pair> pairs;
  pairs.reserve(64);
  CoinFlights flights([&](Sprite& coin) {
    for (Pair& pair : pairs) {
      if (pair.flown == &coin) pair.flownLanded = screen.scheduler().frame();
    }
  });
  tray.everyFrame([&](float) { flights.step(); });

  Random& random = screen.random();
  const auto launch = [&](int place, bool spins) {
    const Vec2 start{random.real(0, 1300), random.real(0, 700)}, target{random.real(0, 1300), random.real(0, 700)};
    Pair& pair = pairs.emplace_back(Pair{tray.add<Sprite>(), tray.add<Sprite>()});
    for (Sprite* coin : {pair.flown, pair.acted}) {
      coin->setPosition(start);
      if (spins) coin->setImage(spinning.frames.front());
    }
    const CoinFlights::Course course{target, place};
    flights.launch(*pair.flown, course, spins ? &spinning : nullptr);
    Action flight = act::sequence({
        CoinFlights::courseOf(course),
        act::callWith([&, index = pairs.size() - 1](Node& coin) {
          pairs[index].actedLanded = screen.scheduler().frame();
          coin.stopAllActions();
        }),
    });
    pair.acted->runAction(spins ? act::spawn({act::forever(act::animate(spinning)), flight}) : flight);
  };

  const std::vector<double> mixed{1.0 / 60, 1.0 / 30, 0.1, 1e-4, 0.3, 1.0 / 120, 0.0125, 1.0 / 60, 0.75, 0.05};
  for (const std::vector<double>& lengths : {mixed, std::vector<double>{0.1}}) {
    pairs.clear();
    for (int place = 0; place < 12; ++place) launch(place, place % 5 != 4);
    tray.after(0.05, [&] { launch(3, true); });
    for (int frame = 0; frame < 240; ++frame) {
      screen.update(lengths[frame % lengths.size()]);
      if (frame == 20) {
        for (Sprite* coin : {pairs[2].flown, pairs[2].acted}) coin->setPosition(coin->position() + Vec2(13, -7));
      }
      for (const Pair& pair : pairs) {
        ASSERT_EQ(std::bit_cast<std::uint64_t>(pair.flown->position()),
                  std::bit_cast<std::uint64_t>(pair.acted->position()))
            << "frame " << frame;
        ASSERT_EQ(pair.flown->image(), pair.acted->image()) << "frame " << frame;
        ASSERT_EQ(pair.flownLanded, pair.actedLanded) << "frame " << frame;
      }
    }
    EXPECT_EQ(flights.size(), 0u);
    EXPECT_EQ(pairs.size(), 13u);
    EXPECT_TRUE(std::ranges::all_of(pairs, [](const Pair& pair) { return pair.flownLanded > 0; }));
  }
}

// The course itself, in figures: up 190 in 0.4 s easing out, down 120 in 1.1 s with a bounce, a wait of
// 0.1 + 0.04 s for each coin ahead of it, then one jump of height 120 onto the target in 0.9 s easing in.
TEST(CoinFlights, ACoinRisesBouncesWaitsItsTurnAndJumpsOntoItsTarget) {
  Stage screen(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../res");
  Node& tray = *screen.uiNode();
  // Frames of a hundredth of a second; the coin starts with the first.
  constexpr double kFrame = 0.01;
  double flown = 0, landedAt = -1;
  CoinFlights flights([&](Sprite&) { landedAt = flown + kFrame; });
  tray.everyFrame([&](float) { flights.step(); });
  Sprite* coin = tray.add<Sprite>();
  coin->setPosition({100, 100});
  const Vec2 target{600, 40};
  flights.launch(*coin, {target, 3}, nullptr);

  const float pi = std::numbers::pi_v<float>;
  const float halfJump = 1 - std::cos(pi / 4);  // the eased share half way through the jump
  const struct {
    double at;
    Vec2 where;
  } marks[] = {
      {0.2, {100, 100 + 190 * std::sin(pi / 4)}},
      {0.4, {100, 290}},
      {0.95, {100, 290 - 120 * 0.765625f}},
      {1.5, {100, 170}},
      {1.72, {100, 170}},
      {2.17, {100 + 500 * halfJump, 170 - 130 * halfJump + 480 * halfJump * (1 - halfJump)}},
  };
  for (const auto& mark : marks) {
    for (; flown < mark.at - kFrame / 2; flown += kFrame) screen.update(kFrame);
    EXPECT_NEAR(coin->position().x, mark.where.x, 0.01) << "at " << mark.at << " s";
    EXPECT_NEAR(coin->position().y, mark.where.y, 0.01) << "at " << mark.at << " s";
  }
  for (; flown < 4 && landedAt < 0; flown += kFrame) screen.update(kFrame);
  EXPECT_NEAR(landedAt, 0.4 + 1.1 + 0.22 + 0.9, kFrame / 2);
  EXPECT_NEAR(coin->position().x, target.x, 0.01);
  EXPECT_NEAR(coin->position().y, target.y, 0.01);
}

// A landing may launch more coins, which moves the flights while one of them is being stepped.
TEST(CoinFlights, ALandingMayLaunchMoreCoins) {
  Stage screen(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../res");
  Node& tray = *screen.uiNode();
  int landed = 0, launched = 0;
  std::function<void()> launchOne;
  CoinFlights flights([&](Sprite&) {
    ++landed;
    // Each landing launches two until there have been forty, so that the flights grow past their room.
    for (int more = 0; more < 2 && launched < 40; ++more) launchOne();
  });
  launchOne = [&] { flights.launch(*tray.add<Sprite>(), {{600, 40}, launched++ % 10}, nullptr); };
  tray.everyFrame([&](float) { flights.step(); });
  launchOne();
  for (int frame = 0; frame < 2000 && landed < 40; ++frame) screen.update(1.0 / 60);
  EXPECT_EQ(launched, 40);
  EXPECT_EQ(landed, 40);
  EXPECT_EQ(flights.size(), 0u);
}

// Whatever takes a coin away for good while it flies, the flights let it go without landing it.
TEST(CoinFlights, ACoinRemovedInFlightIsForgottenWithoutLanding) {
  Stage screen(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../res");
  Node& tray = *screen.uiNode();
  std::vector<Sprite*> landed;
  CoinFlights flights([&](Sprite& coin) { landed.push_back(&coin); });
  tray.everyFrame([&](float) { flights.step(); });
  Sprite* kept = tray.add<Sprite>();
  Sprite* removed = tray.add<Sprite>();
  for (Sprite* coin : {kept, removed}) flights.launch(*coin, {{600, 40}, 0}, nullptr);
  screen.update(1.0 / 60);
  removed->removeFromParent();
  for (int frame = 0; frame < 200; ++frame) screen.update(1.0 / 60);
  EXPECT_THAT(landed, testing::ElementsAre(kept));
  EXPECT_EQ(flights.size(), 0u);
}

}  // namespace
}  // namespace parlour::fish
