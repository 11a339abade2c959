/*
 * Keeps the latest reward list, shows it in a row that is created once and reloaded afterwards,
 * and passes the same list to the rewards popup.
 */
#include "client/app/Lobby/Activity/GiftPopup.h"

#include "client/routes/Common.h"

namespace parlour::activities {

void GiftPopup::showGift(Json rewards) {
  data_ = std::move(rewards);
  if (!row_) createRow();
  row_->reload();
}

void GiftPopup::handOver() {
  // A list that cannot be converted opens the popup with empty rewards.
  const auto popup = openUI(routes::ObtainRewardsView, convertToObtainRewardData(data_).value_or(ObtainRewardData()));
  if (popup) popup->setOnClose(guarded(this, [this] { close(); }));
}

void GiftPopup::createRow() {
  Node* area = find("Panel_content");
  const Node* model = area->child("item");
  // Three tiles 100 wide make a row of 300, centred in an area of 400; five are held to 400.
  const float width = std::min(area->width(), model->width() * static_cast<float>(data_.items().size()));
  row_ = area->add<TableView>(Size(width, model->height()), Direction::Horizontal);
  row_->setAnchor({0.5, 0});
  row_->setX(area->width() / 2);
  row_->setSource({.cellSize = model->size(),
                   .count = [this] { return static_cast<int>(data_.items().size()); },
                   .fill = [this, model](Node& cell, int index) { fillTile(cell, *model, data_[index], index + 1); }});
}

}  // namespace parlour::activities
