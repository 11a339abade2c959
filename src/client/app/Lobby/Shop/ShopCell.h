#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "client/app/help/Controls.h"
#include "engine/Checked.h"

namespace parlour {

// One entry of a shop's list, drawn round its origin from the child "item" of a layout. The entries of a list appear
// one after the other, by their positions.
class ShopCell : public Node {
 protected:
  static constexpr double kStepSeconds = 0.05;
  static constexpr double kPopSeconds = 0.3;

  // Positions count from 1.
  ShopCell(std::string_view layoutFile, int position);

  int index() const { return tag(); }
  Widget* item() const { return item_; }
  template <class T = Node>
  T* part(std::string_view path) const {
    return item_->child<T>(path);
  }
  void setText(std::string_view path, std::string_view text) const;

  // Hides the cell until its turn has come, then shows and fills it. A fill that is still waiting is dropped.
  void fillInTurn(std::function<void()> fill, double step = kStepSeconds);
  void popIn() { elasticPop(item_, kPopSeconds); }
  // For a cell that sells for money: a tap anywhere on it buys, and locks it while the payment starts.
  void onBuy(std::function<void()> buy);

 private:
  Widget* item_;
};

// Shows the first eight entries in two rows of four across `content`, reusing the cells that it has made before.
template <class Cell, class List>
void fillSlots(Node& content, const List& entries) {
  constexpr int kColumns = 4, kRows = 2;
  for (int slot = 0; slot < kColumns * kRows; ++slot) {
    const std::string name = "item" + std::to_string(slot + 1);
    const auto* entry = elementAt(entries, slot);
    Cell* cell = content.findChild<Cell>(name);
    if (entry && !cell) {
      const int column = slot % kColumns, row = slot / kColumns;
      cell = content.add<Cell>(slot + 1);
      cell->setName(name);
      cell->setPosition({content.width() * (static_cast<float>(column) + 0.5f) / kColumns,
                         content.height() * (1 - (static_cast<float>(row) + 0.5f) / kRows)});
    }
    if (cell) cell->setVisible(entry != nullptr);
    if (entry) cell->setData(*entry);
  }
}

// Tells of a credited purchase. OK also closes the recharge screen, if that is open.
void confirmPurchase(const std::string& text);

}  // namespace parlour
