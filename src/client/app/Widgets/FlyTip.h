#pragma once

#include <string_view>

#include "engine/Node.h"

namespace parlour {

// A line of news that rises from the middle of the screen, stays three seconds, fades and removes itself.
class FlyTip : public Node {
 public:
  FlyTip(std::string_view text, Color color);

 private:
  void addBackdrop();
  void addMessage(std::string_view text, Color color);
};

}  // namespace parlour
