#pragma once

#include <memory>
#include <vector>

#include "engine/widgets/ListView.h"

namespace parlour {

// A row of the shop's lists, drawn round its origin. The markers in its layout say how many cells it holds, and where.
class ExchangeRow : public Node {
 public:
  ExchangeRow();

  int getPosCount() const { return static_cast<int>(slots_.size()); }
  bool hasEmptySpace() const { return used_ < getPosCount(); }
  // A full row drops the cell.
  void addItem(std::unique_ptr<Node> cell);
  Size getSize() const { return item_->size(); }

 private:
  Node* item_;
  std::vector<Vec2> slots_;
  int used_ = 0;
};

// Appends a node that is drawn round its origin.
template <class T>
T* pushCentered(ListView& list, std::unique_ptr<T> node, Size size) {
  auto holder = std::make_unique<Node>();
  holder->setSize(size);
  node->setPosition(size.center());
  return list.pushItem(std::move(holder))->addChild(std::move(node));
}

// Replaces the list's content by a cell for each entry, in rows.
template <class Cell, class Entries>
void fillRows(ListView& list, const Entries& entries) {
  list.removeAllItems();
  ExchangeRow* row = nullptr;
  for (int position = 1; const auto& entry : entries) {
    if (!row || !row->hasEmptySpace()) {
      auto next = std::make_unique<ExchangeRow>();
      const Size size = next->getSize();
      row = pushCentered(list, std::move(next), size);
    }
    auto cell = std::make_unique<Cell>(position++);
    cell->setData(entry);
    row->addItem(std::move(cell));
  }
  list.scrollToStart();
}

}  // namespace parlour
