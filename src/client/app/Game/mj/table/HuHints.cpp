/*
 * Works by question and answer: ask() and recall() send a message through the scene, and
 * showHuCards() takes the reply, stores it in KeHuData and decides whether a panel opens. Between
 * the two, recalling_ remembers that the answer is to be kept silently. The handle huCardsNode_
 * tells whether a panel is up, and both the help button and a new answer close an open panel
 * instead of opening a second one.
 */
#include "client/app/Game/mj/table/HuHints.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "client/app/Game/mj/MJGameView.h"
#include "client/extend/ui.h"

namespace parlour::mj {
namespace {

// As a count, this value stands for a hint without a tile list. The panel then shows a single cell
// with kAnyTile and no figures.
constexpr int kAnyTileWins = 255;
constexpr int kColumns = 3;
constexpr int kMostRows = 3;  // more of them scroll
constexpr int kCellStep = 130;
constexpr int kRowHeight = 80;
constexpr int kRowsLeft = 135;
constexpr Color kFigureColor{255, 0, 0};
constexpr Color kNoneLeftColor{205, 205, 205};
constexpr Color kUnitColor{197, 120, 53};

void addFigure(Node& row, Vec2 place, const std::string& figure, const std::string& unit, Color color) {
  // The figure has only the room between the tile and the unit.
  constexpr float kFigureWidth = 26;
  constexpr Vec2 kToUnit{30, 0};
  row.addChild(ui::newTTFLabel({.text = figure, .color = color, .anchor = {0.3, 0.5}, .position = place}))
      ->setMaxWidth(kFigureWidth);
  row.addChild(ui::newTTFLabel({.text = unit, .color = kUnitColor, .anchor = {0.5, 0.5}, .position = place + kToUnit}));
}

}  // namespace

HuHints::HuHints(MJGameView& view)
    : HuHelpBtn(view.node->child<Widget>("Button_HuHelp")), view_(view), tingCardsNode_(view.node->child("Node_ting")) {
  onTableTap(HuHelpBtn, [this] { askForHelp(); });
}

void HuHints::askForHelp() {
  if (huCardsNode_) return closePanel();
  // With a freshly drawn tile in hand the question would depend on the discard, so the button asks
  // only about a hand that is waiting.
  if (!isDrawnHand(view_.card2d[kBottom]->handCards)) ask(0);
}

void HuHints::ask(TileValue discard) {
  recalling_ = false;
  view_.scene.sendClickArrowMsg(discard);
}

void HuHints::recall() {
  ask(0);
  // Set after the call, since ask() resets the flag.
  recalling_ = true;
}

void HuHints::showHuInfo(const Tiles& marked) {
  hideTingCards();
  view_.card2d[kBottom]->showHuInfo(marked);
}

void HuHints::showHuCards(std::optional<HuHint> hint) {
  // A blood-flow winner's hand no longer changes, so his hint holds to the end.
  if (!hint && view_.scene.isBloodFlow() && !view_.card2d[kBottom]->huCard.empty()) return;
  // An answer without tiles is no hint: the help button would open nothing.
  if (hint && hint->cbKeHuCount != kAnyTileWins && hint->keHuDataList.empty()) hint.reset();
  // The new hint replaces the old one even when the call goes on to close a panel or to stay
  // silent. The help button and the next question therefore start from the latest answer.
  KeHuData = std::move(hint);
  // The flag is used up by one answer, so the next one opens a panel again.
  if (std::exchange(recalling_, false)) return;
  if (huCardsNode_) return closePanel();
  if (KeHuData) openPanel(*KeHuData);
}

void HuHints::closePanel() {
  if (huCardsNode_) huCardsNode_->removeFromParent();
}

void HuHints::clear() {
  KeHuData.reset();
  hideTingCards();
  closePanel();
}

void HuHints::openPanel(const HuHint& hint) {
  const bool anyTile = hint.cbKeHuCount == kAnyTileWins;
  const auto entries = anyTile ? std::vector<HuHint::Entry>{{.cbCardData = kAnyTile}} : hint.keHuDataList;
  const int count = static_cast<int>(entries.size());
  const int columns = std::min(count, kColumns);
  // Rounds up to whole rows: 5 entries give 2 rows of 3 columns, and 10 entries give 4 rows, of
  // which 3 are visible and the list scrolls. There is at least one entry, because showHuCards()
  // drops an empty hint.
  const int allRows = (count + kColumns - 1) / kColumns;
  const int rows = std::min(allRows, kMostRows);

  Sprite* panel = view_.node->addChild(std::make_unique<Sprite>("common/common/Bg_Black.png"), 11);
  huCardsNode_ = panel;
  panel->setName("huCardsNode");
  panel->setSize({kCellStep * columns + 140, 100 * rows});
  panel->setPosition({667, 295});
  auto* title = panel->add<Sprite>(tableImage("room_Action_Hu"));
  title->setPosition({55, 100 * rows - 50});
  title->setScale(0.8f);

  // Three rows of 80 with two gaps of 10 take 260 of the list's 270, so the visible rows fit
  // whole.
  ListView* list = allRows > rows ? panel->add<ListView>(Size(kCellStep * columns, 90 * rows)) : nullptr;
  if (list) {
    list->setPosition({kRowsLeft, 5 * rows});
    list->setGap(10);
  }
  for (int number = 1; number <= allRows; ++number) {
    auto row = std::make_unique<Panel>(Size(kCellStep * columns, kRowHeight));
    const int first = kColumns * (number - 1);
    for (int index = first; index < std::min(count, first + kColumns); ++index) {
      addCell(*row, index - first, entries[index], anyTile);
    }
    if (list) {
      list->pushItem(std::move(row));
    } else {
      // Positions count upwards from the bottom, so the first row gets the highest place. With 2
      // rows, row 1 lies at 110 and row 2 at 15.
      panel->addChild(std::move(row))->setPosition({kRowsLeft, 100 * (rows - number) + 5 + 5 * number});
    }
  }
}

void HuHints::addCell(Node& row, int column, const HuHint::Entry& entry, bool tileOnly) const {
  const int left = kCellStep * column;
  auto* cell = row.add<Sprite>("common/common/dikuang_2.png");
  cell->setSize({120, kRowHeight});
  cell->setPosition({left + 60, kRowHeight / 2});
  TileNode* tile = row.addChild(TileNode::standing(entry.cbCardData, view_.jing.isWild(entry.cbCardData)));
  tile->setScale(0.5f);
  tile->setPosition({left + 10, 73});
  if (tileOnly) return;

  // Without a rate the count of remaining tiles stands alone at 40, the middle of the row.
  // Otherwise it shares the cell with the rate, at 25 and 50.
  const bool withRate = !view_.scene.isJiangxi();
  addFigure(row, {left + 65, withRate ? 25 : 40}, std::to_string(entry.cbRemain), "张",
            entry.cbRemain == 0 ? kNoneLeftColor : kFigureColor);
  if (!withRate) return;
  // Rounds the rate up to a power of two: 5 is shown as 8, 8 stays 8 and 0 becomes 1. bit_ceil
  // accepts only unsigned types, hence the conversion.
  addFigure(row, {left + 65, 50}, std::to_string(std::bit_ceil(std::uint64_t{entry.wRate})), "倍", kFigureColor);
}

}  // namespace parlour::mj
