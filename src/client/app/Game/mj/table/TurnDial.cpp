/*
 * Shows whose turn it is and counts the seconds down. setCurPlayer marks the seat on the view,
 * swaps the halos and starts an action that calls tick once a second; tick rewrites the label and,
 * near the end, sounds a warning and makes the arrow blink. The countdown runs as an action of
 * node2D_, so stopping that node's actions ends it.
 */
#include "client/app/Game/mj/table/TurnDial.h"

#include <algorithm>

#include "client/app/Game/mj/MJGameView.h"
#include "client/app/UIManager.h"
#include "client/app/help/AudioUtils.h"
#include "client/routes/Common.h"

namespace parlour::mj {
namespace {

constexpr int kHurrySeconds = 3;

}  // namespace

TurnDial::TurnDial(MJGameView& view)
    : view_(view), node2D_(view.node->child("Node_2d")), time_(node2D_->child<Label>("Text_time")) {}

void TurnDial::setCurPlayer(int seat, std::int64_t seconds) {
  TableScene& scene = view_.scene;
  view_.curPlayer = seat;
  if (seat == kBottom) view_.canOperateCard = true;
  for (const int each : scene.seatsInPlay()) {
    if (each == seat) {
      scene.player[each]->playTouxiangEffect();
    } else {
      scene.player[each]->stopTouxiangEffect();
    }
  }
  // The old countdown has to go first, or two of them would tick side by side. A replay gets
  // neither arrow nor seconds.
  stopCountdown();
  if (scene.isReplay) return pointAt(kNoSeat);

  remaining_ = std::max<std::int64_t>(seconds, 0);
  time_->setText(std::to_string(remaining_));
  node2D_->runAction(act::forever(act::sequence({act::delay(1), act::call([this, seat] { tick(seat); })})));
  pointAt(seat);
}

void TurnDial::tick(int seat) {
  // Until the table has started, ticks pass without using up time.
  if (!view_.scene.bStart) return;
  // From 2 seconds the label shows 2, 1 and 0, and the third tick ends the count.
  if (--remaining_ < 0) {
    stopCountdown();
    if (std::exchange(view_.scene.bPurse, false)) closeUI(routes::TipsView);
    return;
  }
  time_->setText(std::to_string(remaining_));
  if (remaining_ > kHurrySeconds) return;
  if (remaining_ > 0) AudioUtils->playTimeOut();
  // A blink already running is left alone, not started afresh on each tick.
  if (isSeat(seat) && !arrow(seat)->hasActions()) {
    arrow(seat)->runAction(act::forever(act::sequence({act::fadeOut(0.7), act::fadeIn(0.3)})));
  }
}

void TurnDial::pointAt(int seat) {
  for (const int each : kSeats) {
    // A blink cut off halfway would leave the arrow faint.
    arrow(each)->setOpacity(255);
    arrow(each)->setVisible(each == seat);
    if (each != seat) arrow(each)->stopAllActions();
  }
}

Node* TurnDial::arrow(int seat) const { return node2D_->child("timer_" + std::to_string(seat)); }

void TurnDial::putOut() {
  stopCountdown();
  pointAt(kNoSeat);
  for (const int each : view_.scene.seatsInPlay()) view_.scene.player[each]->stopTouxiangEffect();
}

void TurnDial::clear() {
  view_.curPlayer = kNoSeat;
  stopCountdown();
  pointAt(kNoSeat);
  time_->setText("");
}

}  // namespace parlour::mj
