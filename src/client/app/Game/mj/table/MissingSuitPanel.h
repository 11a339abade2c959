#pragma once

#include <optional>

#include "engine/Engine.h"

namespace parlour::mj {

class MJGameView;

// The three buttons with which the player names the suit that he will do without.
class MissingSuitPanel {
 public:
  explicit MissingSuitPanel(MJGameView& view);

  // The button of the suggested suit pulses.
  void showQue(bool shown, std::optional<int> suggested = {});

 private:
  Widget* button(int suit) const;

  Node* queNode_;
};

}  // namespace parlour::mj
