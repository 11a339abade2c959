/*
 * Reads the marker positions before a cell joins the same item node, then uses them in order as
 * slots for added cells.
 */
#include "client/app/Lobby/Shop/ExchangeRow.h"

#include "engine/Layout.h"

namespace parlour {

ExchangeRow::ExchangeRow() : item_(addChild(loadLayout("lobby/Shop/ExchangeRow.layout"))->child("item")) {
  for (const Node* marker : item_->children()) slots_.push_back(marker->position());
}

void ExchangeRow::addItem(std::unique_ptr<Node> cell) {
  if (!hasEmptySpace()) return;
  cell->setPosition(slots_[used_++]);
  item_->addChild(std::move(cell));
}

}  // namespace parlour
