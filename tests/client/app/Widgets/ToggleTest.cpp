#include <gmock/gmock.h>

#include "client/app/Widgets/Toggle.h"

namespace parlour::test {
namespace {

TEST(Toggles, KeepExactlyOneOfAGroupOn) {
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
  EXPECT_EQ(std::exchange(trace, ""), "+a!-b-c");

  tabs[1].setIsOn(true);
  tabs[1].setIsOn(true);
  EXPECT_EQ(std::exchange(trace, ""), "-a+b!");

  tabs[1].setIsOn(false);
  EXPECT_EQ(trace, "+b!");
  EXPECT_TRUE(tabs[1].isOn());
}

}  // namespace
}  // namespace parlour::test
