#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/widgets/Sprite.h"
#include "engine/widgets/Text.h"

namespace parlour {

// A tab button with a text or a picture for a label. A tap selects it; whoever keeps a row of them cancels the others.
class TabItem : public Node {
 public:
  using Listener = std::function<void(TabItem&)>;

  TabItem();

  void setTextData(std::string_view text, Color normal, Color selected);
  void setTabImage(std::string normal, std::string selected);
  void setTouchDownListener(Listener listener) { selected_.listener = std::move(listener); }
  void setTouchCancelListener(Listener listener) { normal_.listener = std::move(listener); }

  void selectItem() { enter(selected_); }
  void cancelTouch() { enter(normal_); }
  Size getSize() const { return item_->size(); }

 private:
  struct State {
    std::string background;
    Color color = {};
    std::string image = {};
    Listener listener = {};
  };

  void enter(const State& state);

  Sprite* item_;
  Text* text_;
  Sprite* image_;
  State normal_{"common/common/Button_Green_Common_1.png"};
  State selected_{"common/common/Bg_Button_Angle.png"};
};

}  // namespace parlour
