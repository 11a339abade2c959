/*
 * Checks where the amounts over a queue of coin stacks come to rest. Each case shows three stacks
 * in a fresh stage, lets the animation run and compares the amounts' heights and bounds.
 */
#include <gmock/gmock.h>

#include "client/app/Game/fish2d/CoinsNode.h"
#include "engine/Engine.h"

namespace parlour::fish {
namespace {

// Amounts stand on their stacks, and five characters fit between two stacks; a wider amount that would run into the
// one beside it stands above it, in either direction of the queue.
TEST(CoinsNode, AnAmountStandsOnItsStackUnlessItWouldRunIntoTheOneBeside) {
  // One coin stands for ten beans, so 20 beans make a stack of 2 coins.
  constexpr Gold kMultiple = 10 * kGoldPerBean;
  const struct {
    std::vector<int> beans;
    bool leftward;
    bool onTheirStacks;
  } cases[] = {{{20, 25, 30}, true, true},
               {{40, 25, 95}, false, true},
               {{100, 105, 110}, true, false},
               {{99, 100, 30}, true, false},
               {{1000, 1010, 60}, false, false}};
  for (const auto& [beans, leftward, onTheirStacks] : cases) {
    SCOPED_TRACE(testing::PrintToString(beans));
    Stage screen(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../res");
    auto& queue = *screen.uiNode()->add<CoinsNodeX>();
    queue.setPosition({600, 300});
    for (const int each : beans) {
      const Gold coins = each * kGoldPerBean / kMultiple;
      queue.show_coin_animtion(static_cast<double>(coins), each * kGoldPerBean, leftward);
    }
    // A second and a half of frames, so that the amounts are measured after they have appeared.
    for (int frame = 0; frame < 90; ++frame) screen.update(1.0 / 60);

    std::vector<const Node*> amounts;
    // Relies on the amount being the last child of its stack.
    for (const Node* stack : queue.children()) amounts.push_back(stack->children().back());
    ASSERT_EQ(amounts.size(), 3);
    for (std::size_t place = 0; place < amounts.size(); ++place) {
      ASSERT_TRUE(amounts[place]->visible());
      // Each coin raises the amount by 5, up to 40 coins: 100 beans are 10 coins and a height of
      // 50, while 1000 beans are 100 coins and stop at 200.
      const float onItsCoins = 5.f * std::min(beans[place] * kGoldPerBean / kMultiple, Gold{40});
      if (onTheirStacks) {
        EXPECT_EQ(amounts[place]->y(), onItsCoins);
      } else {
        // Only some amounts of such a queue have to move up, so each is just held to be no lower
        // than its stack.
        EXPECT_GE(amounts[place]->y(), onItsCoins);
      }
      if (place > 0) {
        EXPECT_TRUE(amounts[place]->worldBounds().intersection(amounts[place - 1]->worldBounds()).empty())
            << "amounts " << place - 1 << " and " << place;
      }
    }
  }
}

}  // namespace
}  // namespace parlour::fish
