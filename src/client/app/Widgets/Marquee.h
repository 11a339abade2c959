#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/widgets/Sprite.h"

namespace parlour {

class Text;

// The strip across which the servers' notices scroll, one after the other. It hides when they run out, and comes back
// when a new one is announced.
class Marquee : public Sprite {
 public:
  using Source = std::function<std::optional<std::string>()>;

  explicit Marquee(Source nextNotice);

  // Does nothing while a notice is on its way.
  void showNext();

 private:
  void scrollNext();

  Source nextNotice_;
  Node* window_ = add();
  Text* label_;
};

}  // namespace parlour
