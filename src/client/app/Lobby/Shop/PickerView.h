#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/app/Lobby/Data/SSQData.h"
#include "engine/widgets/TableView.h"

namespace parlour {

// A wheel of regions, drawn round its origin. Blank rows at both ends let every entry reach the middle row, and shortly
// after the wheel has come to rest it snaps to the nearest entry and selects it.
class PickerView : public Node {
 public:
  explicit PickerView(std::string name);

  // Starts again at the first entry and reports a change, unless this list is shown already. Null empties the wheel.
  void setData(const Regions* data);
  void setOnSelectChanged(std::function<void()> callback) { onSelectChanged_ = std::move(callback); }

  // Of the entry in the middle row, from 1; -1 without entries.
  int getSelectedIndex() const;
  // Both are empty while nothing is selected.
  std::string getSelectedKey() const;
  std::string getSelectedName() const;
  Size getSize() const { return table_->size(); }

 private:
  void fillRow(Node& cell, int row) const;
  void onScroll();
  void scheduleSnap();
  void adjustView();

  std::unique_ptr<Node> rowModel_;
  TableView* table_;
  int extraCount_;
  const Regions* data_ = nullptr;
  std::vector<std::pair<std::string, std::string>> entries_;
  int selectedIndex_ = -1;
  float lastScrolled_ = 0;
  Callback<> onSelectChanged_;
};

}  // namespace parlour
