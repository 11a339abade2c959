#pragma once

#include "engine/widgets/ListView.h"

namespace parlour {

// A horizontal list whose items are pages as large as the view, and which comes to rest on one of them.
class PageView : public ListView {
 public:
  explicit PageView(Size size = {}) : ListView(size, Direction::Horizontal) {}

  int currentPage() const { return currentPage_; }
  // Both cut the index to the pages that exist. Only the first reports a turn.
  void scrollToPage(int index);
  void jumpToPage(int index);
  // Called when the view has come to rest on a page.
  void onTurn(std::function<void(int page)> handler) { onTurn_ = std::move(handler); }

 protected:
  std::unique_ptr<Node> copy() const override { return std::make_unique<PageView>(*this); }
  void childrenChanged() override;
  void settle(float velocity) override;
  bool scrollByWheel(Vec2 world, float notches) override;

 private:
  int existingPage(int index) const;

  int currentPage_ = 0;
  Callback<int> onTurn_;
};

}  // namespace parlour
