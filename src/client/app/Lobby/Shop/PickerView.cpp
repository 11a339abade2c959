/*
 * Turns a table into a wheel whose middle row is the selection. Scrolling and the end of a drag
 * schedule a snap, and adjustView then aligns the table, stores the index and reports a change.
 * getSelectedIndex follows the scroll position live, while key and name stay with the last stored
 * index.
 */
#include "client/app/Lobby/Shop/PickerView.h"

#include <cmath>

#include "engine/Engine.h"

namespace parlour {
namespace {

constexpr double kSnapDelay = 0.1;
// Lets a waiting snap be found and cancelled, so that no more than one is pending.
constexpr int kSnapTag = 1001;

// The layout's list only says where the table goes.
TableView* replaceByTable(ListView& list) {
  auto* table = list.parent()->add<TableView>(list.size(), list.direction());
  table->setPosition(list.position());
  // Comes last, since size, direction, position and parent are all read from the list.
  list.removeFromParent();
  return table;
}

}  // namespace

// extraCount_ is computed from rowModel_ and table_, so it must stay declared after them. A table
// of 250 with rows of 50 gets 2 blank rows at each end.
PickerView::PickerView(std::string name)
    : rowModel_(loadLayout("lobby/Shop/AddressItem.layout")->child("item")->clone()),
      table_(
          replaceByTable(*addChild(loadLayout("lobby/Shop/AddressPicker.layout"))->child<ListView>("item/ListView"))),
      extraCount_(static_cast<int>(table_->height() / 2 / rowModel_->height())) {
  setName(std::move(name));
  table_->setSource({.cellSize = rowModel_->size(),
                     .count = [this] { return static_cast<int>(entries_.size()) + 2 * extraCount_; },
                     .fill = [this](Node& cell, int row) { fillRow(cell, row); }});
  table_->onScroll([this] { onScroll(); });
  table_->onDragEnd([this] { scheduleSnap(); });
}

void PickerView::setData(const Regions* data) {
  if (data == data_) return;
  data_ = data;
  entries_.clear();
  if (data) entries_.assign(data->begin(), data->end());
  table_->reload();
  // Stored before the callback runs, because getSelectedKey and getSelectedName read it.
  selectedIndex_ = getSelectedIndex();
  onSelectChanged_();
}

int PickerView::getSelectedIndex() const {
  if (entries_.empty()) return -1;
  // Rounds to the nearest row: 130 scrolled over rows of 50 gives floor(2.6 + 0.5) = 3, hence
  // index 4, and adjustView scrolls to 150.
  const int nearestRow = static_cast<int>(std::floor(table_->scrolled() / rowModel_->height() + 0.5f));
  return std::clamp(nearestRow + 1, 1, static_cast<int>(entries_.size()));
}

std::string PickerView::getSelectedKey() const { return valueAt(entries_, selectedIndex_ - 1).first; }

std::string PickerView::getSelectedName() const { return valueAt(entries_, selectedIndex_ - 1).second; }

void PickerView::fillRow(Node& cell, int row) const {
  // The table reuses cells, so the row is cloned only into an empty one.
  if (cell.childCount() == 0) cell.addChild(rowModel_->clone())->setPosition(rowModel_->size().center());
  cell.child<Label>("item/Text_name")->setText(valueAt(entries_, row - extraCount_).second);
}

void PickerView::onScroll() {
  if (table_->scrolled() == lastScrolled_) return;
  lastScrolled_ = table_->scrolled();
  // Each movement without a finger restarts the delay, so the snap waits until the wheel has been
  // still for 0.1 seconds.
  table_->dragging() ? table_->stopActionByTag(kSnapTag) : scheduleSnap();
}

void PickerView::scheduleSnap() {
  table_->stopActionByTag(kSnapTag);
  table_->after(
      kSnapDelay, [this] { adjustView(); }, kSnapTag);
}

void PickerView::adjustView() {
  const int index = getSelectedIndex();
  table_->scrollTo(static_cast<float>(std::max(index - 1, 0)) * rowModel_->height());
  logDebug("[{}] rests at {}", name(), index);
  if (std::exchange(selectedIndex_, index) != index) onSelectChanged_();
}

}  // namespace parlour
