#pragma once

#include <functional>
#include <optional>

#include "engine/widgets/TableView.h"

namespace parlour {

// A table whose entries come from a server page by page. Pulled up past its end and let go, or turned by the mouse
// wheel to its end, it asks for the next page, and when that arrives the rows on screen stay where they are.
class PagedList : public TableView {
 public:
  struct Pages {
    std::function<bool()> hasNext;
    std::function<void()> fetchNext;
  };

  PagedList(Size size, Source source, Pages pages);

  // Shows the entries anew: from the top, unless this is the first time since a pull.
  void refresh();
  // Shows the entries anew from the top, as when another choice of them is made; a pull that is still waiting for its
  // page keeps its place for that page.
  void redraw();

  // For `Source::fill`: the row in the middle of a cell, which is made when the cell is new.
  template <class Row, class... Arguments>
  Row* rowIn(Node& cell, Arguments&&... arguments) {
    if (cell.childCount() == 0) cell.add<Row>(std::forward<Arguments>(arguments)...)->setPosition(cellSize_.center());
    return &dynamic_cast<Row&>(*cell.children().front());
  }

 protected:
  bool scrollByWheel(Vec2 world, float notches) override;

 private:
  void pullIfPastEnd();
  void fetchNextPage();

  Size cellSize_;
  Pages pages_;
  std::optional<float> pulledAt_;
};

}  // namespace parlour
