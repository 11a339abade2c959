#pragma once

#include <functional>
#include <memory>
#include <string>

#include "client/app/Widgets/Toggle.h"
#include "client/app/help/AudioUtils.h"
#include "engine/widgets/Sprite.h"

namespace parlour::activities {

// A tab at the side of a popup: a background and a label picture, both of which change when it is chosen.
class SideTab : public Toggle {
 public:
  using Painter = std::function<void(Sprite& label, bool selected)>;

  static const char* background(bool selected);
  // Paints the label with one of two frames.
  static Painter frames(std::string normal, std::string selected);

  explicit SideTab(Painter paintLabel);
  // Takes the place of a layout's tab picture, whose label is its child "Image_text".
  SideTab(std::unique_ptr<Node> face, Painter paintLabel);

  // The first tab of a group is chosen at once, and silently.
  void join(ToggleGroup& group, Sound tapSound, std::function<void()> onChosen);

 private:
  void paint(bool selected);

  Sprite* face_;
  Painter paintLabel_;
};

}  // namespace parlour::activities
