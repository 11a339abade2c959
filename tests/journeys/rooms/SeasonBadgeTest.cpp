/*
 * Checks which title and numeral pictures a season level is drawn with, and that one pair of
 * sprites under the anchor's parent serves repeated calls.
 */
#include "client/app/Common/SeasonBadge.h"

#include "support/Journey.h"

namespace parlour::test {
namespace {

using SeasonBadge = Journey;
using testing::EndsWith;

TEST_F(SeasonBadge, ATitleIsRedrawnInPlace) {
  launch();
  Node parent;
  Node* anchor = parent.add();
  anchor->setPosition({100, 20});
  WarfareUtils::createTitle(5, anchor, 0.8f);
  auto* title = parent.child<Sprite>("warfare_title_image");
  auto* numeral = parent.child<Sprite>("warfare_title_lvl_image");
  const auto shown = [&] {
    const auto digit = [](const Sprite* picture) { return picture->image().substr(picture->image().size() - 5, 1); };
    return digit(title) + (numeral->visible() ? "." + digit(numeral) : "");
  };
  // The numeral starts where the title ends, and the pair is centred on the anchor: two edges
  // adding up to 200 have their middle at x = 100.
  EXPECT_NEAR(title->boundingBox().right(), numeral->boundingBox().x, 0.01);
  EXPECT_NEAR(title->boundingBox().x + numeral->boundingBox().right(), 200, 0.01);

  // Five levels share a title: 6 gives (6 - 1) / 5 + 1 = 2 and numeral 1.
  for (const auto& [level, expected] : {std::pair{5, "1.5"}, {6, "2.1"}, {41, "8"}, {0, "8"}, {35, "7.5"}}) {
    WarfareUtils::createTitle(level, anchor);
    EXPECT_EQ(shown(), expected) << level;
  }
  WarfareItem::createTitle(41, anchor);
  EXPECT_EQ(shown(), "7.5");

  Sprite logo;
  WarfareUtils::loadLevelLogo(&logo, 99);
  WarfareUtils::loadLevelLogo(&logo, 0);
  EXPECT_THAT(logo.image(), EndsWith("icon_level_8.png"));
}

}  // namespace
}  // namespace parlour::test
