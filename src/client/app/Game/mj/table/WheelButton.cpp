/*
 * Shows the wheel's button and draw count at the table, opens the lottery view on a tap, and
 * passes a used draw on to the result popup.
 */
#include "client/app/Game/mj/table/WheelButton.h"

#include <algorithm>

#include "client/app/Game/mj/MJGameView.h"
#include "client/app/UIManager.h"
#include "client/config.h"
#include "client/routes/Activities.h"

namespace parlour::mj {

WheelButton::WheelButton(MJGameView& view) : view_(view), button_(view.node->child<Widget>("Button_ZhuanPan")) {
  onTableTap(button_, [] { openUI(routes::ActivityLotteryView, {true}); });
}

void WheelButton::updateZhuanPanNum(const WheelCounter& counter) {
  if (GConfig->G_IOSAudit) return;
  counter_ = counter;
  button_->setVisible(true);
  button_->child<Label>("Text")->setText(counter.caption());
  view_.node->child("ArmatureNode")->setVisible(true);
}

void WheelButton::useZhuanPan() {
  if (GConfig->G_IOSAudit) return;
  // Stops at zero: a total of 5 becomes 4, and 0 stays 0. The call also stores the new counter,
  // which the next line passes on.
  updateZhuanPanNum({std::max<std::int64_t>(counter_.wTotalCount, 1) - 1, counter_.wNextCount});
  view_.scene.showWheelInResult(counter_);
}

}  // namespace parlour::mj
