/*
 * Drives widgets with touches, keys and simulated time, and checks what they report. Pads append
 * their letter to one shared string, so a tap's result names the pads it reached, in order.
 */
#include "Bare.h"

namespace parlour::test {
namespace {

using testing::ElementsAre;

class Widgets : public Bare {
 protected:
  Panel* pad(Node* parent, char letter, Size size = {100, 100}) {
    auto* panel = parent->add<Panel>(size);
    panel->onTap([this, letter] { tapped += letter; });
    return panel;
  }
  // Empties the string as it returns it, so each tap starts afresh.
  std::string tapAt(Vec2 position) {
    tap(position);
    return std::exchange(tapped, {});
  }

  std::string tapped;
};

TEST_F(Widgets, TouchesGoFrontToBackUntilOneIsSwallowed) {
  pad(ui, 'a');
  Panel* middle = pad(ui, 'b');
  Panel* front = pad(ui, 'c');
  // Lies outside its parent, where it can be touched only until the parent clips.
  pad(front, 'd')->setPosition({200, 0});
  EXPECT_EQ(tapAt({50, 50}), "c");
  EXPECT_EQ(tapAt({250, 50}), "d");

  front->setSwallowTouches(false);
  front->setClipping(true);
  EXPECT_EQ(tapAt({50, 50}), "cb");
  EXPECT_EQ(tapAt({250, 50}), "");

  front->setVisible(false);
  // Scale 0 shrinks the pad to its corner, and the tap lands on that very point: it must still
  // miss.
  middle->setScale(0);
  EXPECT_EQ(tapAt({0, 0}), "a");
}

TEST_F(Widgets, DraggingARowScrollsItsListAndCancelsTheTap) {
  auto* list = ui->add<ListView>(Size(100, 300));
  for (const char letter : std::string("abcdef")) pad(list, letter);
  EXPECT_EQ(tapAt({50, 250}), "a");

  // Moves the rows up by 200 without letting go, which brings the third one, c, to where a was.
  pull({50, 50}, {50, 250});
  screen.touches().release({50, 250});
  EXPECT_EQ(tapped, "");
  EXPECT_EQ(tapAt({50, 250}), "c");

  screen.touches().wheel({50, 50}, -10);
  EXPECT_EQ(tapAt({50, 50}), "f");
}

TEST_F(Widgets, ATableReusesCellsAndSpringsBackFromPastItsEnd) {
  auto* table = ui->add<TableView>(Size(100, 300));
  int made = 0;
  // Only a cell without children counts as new, and it gets a child at once to mark it. Three
  // cells fill the view and a fourth covers the one scrolling in.
  table->setSource(
      {{100, 100}, [] { return 50; }, [&](Node& cell, int) { made += cell.childCount() == 0 && cell.add(); }});
  table->reload();
  // The offset runs from 300 - 5000 = -4700 at the first cell to 0 at the last. At 0, cell 49
  // spans y 0 to 100, so the tap at 150 meets cell 48.
  EXPECT_EQ(table->contentOffset().y, 300 - 5000);
  table->scrollToEnd(1);
  pass(1);
  EXPECT_EQ(table->contentOffset().y, 0);
  EXPECT_EQ(made, 4);

  pull({50, 10}, {50, 290});
  EXPECT_TRUE(table->dragging());
  EXPECT_GT(table->contentOffset().y, 100);
  screen.touches().release({50, 290});
  pass(1);
  EXPECT_EQ(table->contentOffset().y, 0);

  int tappedCell = -1;
  table->onCellTap([&](int index) { tappedCell = index; });
  tap({50, 150});
  EXPECT_EQ(tappedCell, 48);
}

TEST_F(Widgets, AFlickCoastsAndAPageViewRestsOnAPage) {
  auto* scroll = ui->add<ScrollView>(Size(100, 300));
  scroll->setInnerSize({100, 3000});
  screen.touches().press({50, 50});
  screen.touches().release({50, 150});
  pass(2);
  EXPECT_GT(scroll->scrolled(), 200);

  auto* pages = ui->add<PageView>(Size(400, 300));
  for (const char letter : std::string("abc")) pad(pages, letter);
  std::vector<int> turns;
  pages->onTurn([&](int page) { turns.push_back(page); });
  // 150 of 400 is less than half a page, and still enough to turn it.
  pull({350, 50}, {200, 50});
  screen.touches().release({200, 50});
  pass(1);
  EXPECT_THAT(turns, ElementsAre(1));
  EXPECT_EQ(tapAt({10, 10}), "b");
}

TEST_F(Widgets, AFieldCountsCharactersAndEditsAtTheCaret) {
  auto* field = ui->add<TextField>(Size(300, 60));
  field->setMaxLength(4);
  std::vector<EditEvent> events;
  field->onEdit([&](EditEvent event) { events.push_back(event); });
  tap({10, 10});
  field->compose("ni");
  EXPECT_EQ(field->text(), "");
  // Five characters meet a limit of four, so the last is dropped. Left and Backspace then remove
  // the third, and the a takes its place. Composing and moving the caret report no change.
  field->insert("你好世界啊");
  field->press(EditKey::Left);
  field->press(EditKey::Backspace);
  field->insert("a");
  tap({900, 500});
  EXPECT_EQ(field->text(), "你好a界");
  EXPECT_THAT(events, ElementsAre(EditEvent::Began, EditEvent::Changed, EditEvent::Changed, EditEvent::Changed,
                                  EditEvent::Ended));
}

TEST_F(Widgets, TextIsMeasuredAtOnceAndWrapsWithoutStrandingPunctuation) {
  auto* text = ui->add<Text>("一二三四五", TextStyle{.fontSize = 20});
  EXPECT_EQ(text->size(), Size(100, 25));
  text->setSize({60, 0});
  // The comma may not open a line, so the third character moves down with it: 2, 3 and 1
  // characters in three lines of 25.
  text->setText("一二三，四五");
  EXPECT_EQ(text->size(), Size(60, 75));
  text->setText("\xE4\xB8\xFF");
  EXPECT_GT(text->textSize().width, 0);
}

TEST_F(Widgets, OnlyTheFingerMakesABoxOrSliderReport) {
  int reports = 0;
  auto* box = ui->add<CheckBox>();
  box->setSize({40, 40});
  box->onChange([&](bool) { ++reports; });
  auto* slider = ui->add<Slider>();
  slider->setSize({200, 20});
  slider->setPosition({400, 0});
  slider->onChange([&](int) { ++reports; });
  box->setSelected(true);
  slider->setPercent(10);
  EXPECT_EQ(reports, 0);

  tap({0, 0});
  // The slider is centred on 400 and spans 300 to 500, so 450 means 150 / 200 = 75 percent.
  tap({450, 0});
  EXPECT_EQ(std::tuple(reports, box->selected(), slider->percent()), std::tuple(2, false, 75.f));
}

}  // namespace
}  // namespace parlour::test
