/*
 * Checks two widgets: a toggle group that keeps one of its members on, and the badge that is
 * attached to a node's corner. The toggles write their callbacks into a string, which shows the
 * order of calls as well as their number.
 */
#include <gmock/gmock.h>

#include "client/app/Widgets/MiniItem.h"
#include "client/app/Widgets/Toggle.h"
#include "engine/Stage.h"
#include "engine/widgets/Text.h"
#include "support/Journey.h"

namespace parlour::test {
namespace {

TEST(Toggles, KeepExactlyOneOfAGroupOn) {
  // Declared before the tabs and so destroyed after them, since they are given its address.
  ToggleGroup group;
  std::array<Toggle, 3> tabs;
  std::string trace;
  char name = 'a';
  for (Toggle& tab : tabs) {
    tab.setSelected([&trace, name] { trace += {'+', name}; });
    tab.setUnselected([&trace, name] { trace += {'-', name}; });
    tab.setOnClick([&trace] { trace += '!'; });
    tab.setToggleGroup(&group);
    tab.setIsOn(false);
    ++name;
  }
  // The first tab is alone in the group when it is switched off, so it is turned on instead. The
  // other two may go off because a is on.
  EXPECT_EQ(std::exchange(trace, ""), "+a!-b-c");

  tabs[1].setIsOn(true);
  tabs[1].setIsOn(true);
  // The old tab goes off before the new one comes on, and setting b a second time adds nothing.
  EXPECT_EQ(std::exchange(trace, ""), "-a+b!");

  tabs[1].setIsOn(false);
  EXPECT_EQ(trace, "+b!");
  EXPECT_TRUE(tabs[1].isOn());
}

using Badges = Journey;

TEST_F(Badges, AreReusedByNameAndCountInTheirCorner) {
  launch();
  Node* parent = stage().topNode()->add();
  constexpr const char* kIcon = "common/common/tishiinfo.png";
  MiniItem* item = MiniItem::create(parent, {.filename = kIcon, .number = 3});
  // The same picture on the same parent finds the existing badge. The new size moves the count to
  // the right edge, x = 80, while the number 3 stays.
  EXPECT_EQ(MiniItem::create(parent, {.filename = kIcon, .size = Size{80, 40}}), item);
  EXPECT_EQ(parent->children().size(), 1);
  const Text* count = item->child<Text>("num_text");
  EXPECT_EQ(count->text(), "3");
  EXPECT_EQ(count->position(), Vec2(80, 0));
  EXPECT_FALSE(MiniItem::create(nullptr, {}));
}

}  // namespace
}  // namespace parlour::test
