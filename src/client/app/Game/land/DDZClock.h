#pragma once

#include "engine/widgets/Label.h"

namespace parlour::land {

// The one countdown of the table, which moves to whoever has the turn. It only shows the time; the server acts on it.
class DDZClock {
 public:
  explicit DDZClock(Node* clockNode) : clockNode_(clockNode), leftTimeText_(clockNode->child<Label>("left_time")) {
    hide();
  }

  // The clock joins the parent of `place`, and so is shown and hidden with a group of buttons.
  void startCountdown(const Node& place, int seconds) {
    clockNode_->stopActionByTag(kCountdown);
    clockNode_->reparent(place.parent());
    clockNode_->setPosition(place.position());
    clockNode_->setVisible(true);
    setTime(seconds);
    const Action tick = act::sequence({act::delay(1), act::call([this] { setTime(leftTime_ - 1); })});
    clockNode_->runAction(act::repeat(tick, seconds), kCountdown);
  }
  void hide() { clockNode_->setVisible(false); }

 private:
  static constexpr int kCountdown = 1020;

  void setTime(int seconds) {
    leftTime_ = seconds;
    leftTimeText_->setText(std::to_string(seconds));
  }

  Node* clockNode_;
  Label* leftTimeText_;
  int leftTime_ = 0;
};

}  // namespace parlour::land
