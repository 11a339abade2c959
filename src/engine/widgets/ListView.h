#pragma once

#include "engine/widgets/ScrollView.h"

namespace parlour {

// A scroll view that lines its children up, from the top or the left, each by its own size.
class ListView : public ScrollView {
 public:
  using ScrollView::ScrollView;

  template <class T>
  T* pushItem(std::unique_ptr<T> item) {
    return insertItem(std::move(item), itemCount());
  }
  template <class T>
  T* insertItem(std::unique_ptr<T> item, int index) {
    T* inserted = item.get();
    place(std::move(item), index);
    return inserted;
  }
  // Keeps a copy of `model`; `pushDefaultItem` and `insertDefaultItem` add visible clones of it.
  void setItemModel(const Node& model) { model_ = model.clone(); }
  Node* pushDefaultItem() { return insertDefaultItem(itemCount()); }
  Node* insertDefaultItem(int index);
  void removeItem(int index);
  void removeAllItems() { removeAllChildren(); }

  int itemCount() const { return childCount(); }
  // Null outside the list.
  Node* item(int index) const;
  void setGap(float gap);
  // Lines the items up again. Adding and removing do so themselves; a changed item size is noticed on the next draw.
  void arrange();

 protected:
  std::unique_ptr<Node> copy() const override { return std::make_unique<ListView>(*this); }
  void childrenChanged() override { arrange(); }
  void drawTree(DrawList& list, const Brush& inherited) override;

 private:
  void place(std::unique_ptr<Node> item, int index);

  std::shared_ptr<const Node> model_;
  float gap_ = 0;
};

}  // namespace parlour
