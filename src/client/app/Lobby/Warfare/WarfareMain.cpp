/*
 * Fills the scrolling table of level rows and sets the unlock button, its tip and its price for
 * the track in `ladder::season().selectAuth`. The rows read the season's data themselves, so
 * `refresh` has only to reload the table and redraw the unlock area.
 */
#include "client/app/Lobby/Warfare/WarfareMain.h"

#include "client/app/Lobby/LobbyUtils.h"
#include "client/app/Lobby/Warfare/Permit.h"
#include "client/app/Lobby/Warfare/WarfareRow.h"
#include "client/packages/mvc/mvc.h"

namespace parlour {
namespace {

// Twelve levels give 12 / 5 + 1 = 3 rows, the last with two cells in use.
int countRows() { return static_cast<int>(ladder::season().param.size()) / WarfareRow::kLevels + 1; }

void fillRow(Node& cell, int index) {
  // A reused cell already has its row, which is found by name and refilled. Table indexes start at
  // 0, rows at 1.
  if (cell.childCount() == 0) cell.add<WarfareRow>()->setName("row");
  cell.child<WarfareRow>("row")->setItemData(index + 1);
}

}  // namespace

WarfareMain::WarfareMain(Node* panel) : panel_(panel) {
  Node* content = findIn(panel, "Panel_content");
  table_ = content->add<TableView>(content->size());
  table_->setSource({WarfareRow::kSize, countRows, fillRow});
  // The track is read at the tap, so the button follows a switch of tabs without being bound
  // again.
  onPress(findIn<Widget>(panel, "Image_btn_unlock"), Sound::Click,
          [] { WarfareUtils::checkAuthority(ladder::season().selectAuth); });
}

void WarfareMain::refresh(const WarfareInfo& info) {
  table_->reloadInPlace();
  showUnlock(info, ladder::season().selectAuth);
}

void WarfareMain::showUnlock(const WarfareInfo& info, Authority track) {
  findIn<Sprite>(panel_, "Image_unlock_tip")
      ->setImage(fmt::format("lobby/warfare/word_unlock_tip_{}.png", toInt(track)));
  findIn(panel_, "Image_btn_unlock")->setVisible(!ladder::holds(info, track));
  const PermitPrice price = priceOf(track);
  findIn<Sprite>(panel_, "Image_price_icon")
      ->setImage(price.currency ? LobbyUtils::getCurrencyIconPath(*price.currency) : "lobby/warfare/icon_yuan.png");
  findIn<Label>(panel_, "Text_price_num")->setText(price.label());
}

}  // namespace parlour
