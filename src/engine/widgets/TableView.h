#pragma once

#include <map>

#include "engine/widgets/ScrollView.h"

namespace parlour {

// A list of equal cells of which only those in sight exist; the others are reused, also across a reload. It fills from
// the top or the left, and its content is exactly as long as its cells, so a short list rests at a positive offset.
class TableView : public ScrollView {
 public:
  struct Source {
    Size cellSize;
    std::function<int()> count;
    // Makes `cell` show the entry at `index`, counted from 0. A new cell has no children; a reused one has those it
    // was given before. When a cell goes out of use, the actions of the cell and of its direct children stop.
    std::function<void(Node& cell, int index)> fill;
  };

  using ScrollView::ScrollView;

  // Shows nothing until the first `reload`.
  void setSource(Source source) { source_ = std::move(source); }
  // Counts again, scrolls to the first cell and fills those in sight.
  void reload();
  // The same, but stays as far from the start as it is.
  void reloadInPlace();
  void updateCell(int index);

  int cellCount() const { return count_; }
  // Null when the cell is out of sight.
  Node* cellAt(int index) const;
  void onCellTap(std::function<void(int index)> handler) { onCellTap_ = std::move(handler); }

 protected:
  void react(TouchPhase phase, const Touch& touch) override;
  void offsetChanged() override;
  void retiring() override;

 private:
  void reloadAt(float distance);
  void showCell(int index);
  void recycle(const Handle<Node>& cell);
  int indexAt(float distance) const;

  Source source_;
  int count_ = 0;
  std::map<int, Handle<Node>> cells_;
  std::vector<std::unique_ptr<Node>> spareCells_;
  Callback<int> onCellTap_;
};

}  // namespace parlour
