/*
 * Keeps a node for each cell in sight and moves those out of sight to `spareCells_`, from which
 * new ones are taken. A reload recycles the cells, counts the entries, resizes the content and
 * scrolls. `offsetChanged` then matches `cells_` to the visible range, and `showCell` places and
 * fills what is missing.
 */
#include "engine/widgets/TableView.h"

#include <algorithm>

#include "engine/Checked.h"

namespace parlour {

void TableView::reload() { reloadAt(0); }

void TableView::reloadInPlace() { reloadAt(scrolled()); }

void TableView::reloadAt(float distance) {
  for (const auto& [index, cell] : std::exchange(cells_, {})) recycle(cell);
  // `offsetChanged` stops at `count_`, so the new count must stand before the content is resized
  // or scrolled.
  count_ = source_.count ? std::max(source_.count(), 0) : 0;
  const float length = static_cast<float>(count_) * along(source_.cellSize);
  resizeContent(vertical() ? Size(width(), length) : Size(length, height()));
  scrollTo(std::clamp(distance, 0.f, scrollRange()));
}

void TableView::updateCell(int index) {
  if (Node* cell = cellAt(index)) runProtected("filling a cell", [&] { source_.fill(*cell, index); });
}

Node* TableView::cellAt(int index) const {
  const auto cell = cells_.find(index);
  return cell == cells_.end() ? nullptr : cell->second.get();
}

int TableView::indexAt(float distance) const {
  // Rounding down keeps places before the start negative: with cells 100 long, -30 gives -1, which
  // `cellAt` does not find.
  return saturatedCast<int>(std::floor(divideOr(distance, along(source_.cellSize))));
}

void TableView::offsetChanged() {
  // Keeps out cells that merely touch an edge. With cells 100 long and a view of 300 scrolled by
  // 100, cells 1 to 3 show; without it, cell 4 would too.
  constexpr float kSliver = 0.01f;
  const int first = std::max(indexAt(scrolled() + kSliver), 0);
  const int last = indexAt(scrolled() + along(size()) - kSliver);
  // Recycling comes before the loop below, so that cells just gone can be reused there. An entry
  // with an empty handle is dropped and made anew.
  std::erase_if(cells_, [&](const auto& entry) {
    const bool inSight = entry.first >= first && entry.first <= last && entry.second;
    if (!inSight) recycle(entry.second);
    return !inSight;
  });
  for (int index = first; index <= last && index < count_; ++index) {
    if (!cells_.contains(index)) showCell(index);
  }
}

void TableView::showCell(int index) {
  if (spareCells_.empty()) spareCells_.push_back(std::make_unique<Node>());
  Node* cell = addChild(std::move(spareCells_.front()));
  spareCells_.erase(spareCells_.begin());
  const float length = along(source_.cellSize);
  cell->setSize(source_.cellSize);
  cell->setPosition(itemOrigin(static_cast<float>(index) * length, length));
  // `updateCell` finds the cell through `cells_`, so it must be entered first.
  cells_[index] = cell;
  updateCell(index);
}

void TableView::recycle(const Handle<Node>& cell) {
  if (!cell) return;
  cell->stopAllActions();
  for (Node* child : cell->children()) child->stopAllActions();
  spareCells_.push_back(cell->detach());
}

void TableView::retiring() {
  for (const auto& cell : spareCells_) cell->removeFromParent();
}

void TableView::react(TouchPhase phase, const Touch& touch) {
  const Vec2 local = toLocal(touch.position);
  const int index = indexAt(scrolled() + (vertical() ? height() - local.y : local.x));
  // Judged before the base class reacts, since `touchMoved` is true only while the finger is held.
  const bool tapped = phase == TouchPhase::Ended && !touchMoved() && cellAt(index);
  ScrollView::react(phase, touch);
  if (tapped) onCellTap_(index);
}

}  // namespace parlour
