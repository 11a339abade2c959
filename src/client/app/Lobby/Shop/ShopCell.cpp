/*
 * Gives shop cells their staggered appearance and their purchase lock. A cell stays hidden until
 * its turn, which depends on its index.
 */
#include "client/app/Lobby/Shop/ShopCell.h"

#include "client/routes/Common.h"
#include "client/routes/Shop.h"
#include "engine/Layout.h"
#include "engine/widgets/Label.h"

namespace parlour {

ShopCell::ShopCell(std::string_view layoutFile, int position)
    : item_(addChild(loadLayout(layoutFile))->child<Widget>("item")) {
  setTag(position);
  item_->setVisible(false);
}

void ShopCell::setText(std::string_view path, std::string_view text) const { part<Label>(path)->setText(text); }

void ShopCell::fillInTurn(std::function<void()> fill, double step) {
  // A cell may be filled again while an earlier filling still waits; that one must not run with
  // old data.
  stopAllActions();
  stopElasticPop(item_);
  item_->setVisible(false);
  after(index() * step, [this, fill = std::move(fill)] {
    item_->setVisible(true);
    fill();
  });
}

void ShopCell::onBuy(std::function<void()> buy) {
  constexpr double kLockSeconds = 5;
  onTap(item_, Sound::Click, [this, buy = std::move(buy)] {
    // Locks cell and price button before buying, so that a quick second tap does not order twice.
    disableButton(item_, kLockSeconds);
    disableButton(part<Widget>("Image_exchange"), kLockSeconds);
    buy();
  });
}

void confirmPurchase(const std::string& text) {
  showTips(text, [] { closeUI(routes::RechargeView); });
}

}  // namespace parlour
