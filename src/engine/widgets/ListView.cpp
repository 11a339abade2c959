/*
 * Treats the children themselves as the list and lays them end to end. The total length must be
 * known first, because in a vertical list positions count down from the top of the inner size.
 * Lining up again before each draw picks up items whose size has changed since.
 */
#include "engine/widgets/ListView.h"

#include <algorithm>

#include "engine/Checked.h"

namespace parlour {

void ListView::place(std::unique_ptr<Node> item, int index) {
  // The order of the children is the order of the items, so those that follow go round to the back.
  const std::vector<Node*> items = children();
  // Inserting X at 1 into A, B, C gives A, B, C, X at first; B and C then go behind it, which
  // leaves A, X, B, C.
  addChild(std::move(item), 0);
  for (int following = countWithin(items, index); following < std::ssize(items); ++following) {
    items[following]->reparent(this);
  }
}

Node* ListView::insertDefaultItem(int index) {
  if (!model_) throw std::logic_error("list \"" + name() + "\" has no item model");
  Node* item = insertItem(model_->clone(), index);
  item->setVisible(true);
  return item;
}

void ListView::removeItem(int index) {
  if (Node* removed = item(index)) removed->removeFromParent();
}

Node* ListView::item(int index) const { return valueAt(children(), index); }

void ListView::setGap(float gap) {
  gap_ = gap;
  arrange();
}

void ListView::arrange() {
  const std::vector<Node*> items = children();
  // Starting one gap below 0 leaves no gap after the last item: three items of 50 with a gap of 10
  // make 170. An empty list gives no positive length, which the inner size raises to the view's
  // own.
  float length = -gap_;
  for (const Node* item : items) length += along(item->size()) + gap_;
  setInnerSize(vertical() ? Size(0, length) : Size(length, 0));

  float start = 0;
  for (Node* item : items) {
    // In a horizontal list, items lower than the view hang from its top edge.
    const Vec2 toTop{0, vertical() ? 0 : height() - item->height()};
    item->setPosition(itemOrigin(start, along(item->size())) + toTop + item->anchorInPoints());
    start += along(item->size()) + gap_;
  }
}

void ListView::drawTree(DrawList& list, const Brush& inherited) {
  arrange();
  ScrollView::drawTree(list, inherited);
}

}  // namespace parlour
