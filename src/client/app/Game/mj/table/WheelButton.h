#pragma once

#include "client/app/Game/mj/Records.h"
#include "engine/Engine.h"

namespace parlour::mj {

class MJGameView;

// The lucky wheel of a free table, with the count of its draws.
class WheelButton {
 public:
  explicit WheelButton(MJGameView& view);

  void updateZhuanPanNum(const WheelCounter& counter);
  // Counts one draw off, here and on an open result popup.
  void useZhuanPan();
  const WheelCounter& counter() const { return counter_; }

 private:
  MJGameView& view_;
  Widget* button_;
  WheelCounter counter_;
};

}  // namespace parlour::mj
