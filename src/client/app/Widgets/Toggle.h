#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "client/app/Widgets/ToggleGroup.h"
#include "engine/widgets/Panel.h"

namespace parlour {

// One tab of a tab bar: a panel that its owner fills with pictures. Once any toggle of a group has been set, exactly
// one is on, so adding toggles one by one and setting each off leaves the first on.
class Toggle : public Panel {
 public:
  using Panel::Panel;

  bool isOn() const { return isOn_.value_or(false); }
  void setIsOn(bool on);
  void setToggleGroup(ToggleGroup* group);

  // Makes the toggle touchable. The action runs whenever the toggle turns on, after the selected action.
  void setOnClick(std::function<void()> action);
  void setSelected(std::function<void()> action) { onSelected_ = std::move(action); }
  void setUnselected(std::function<void()> action) { onUnselected_ = std::move(action); }

 private:
  std::optional<bool> isOn_;  // unset at first, so that the first `setIsOn(false)` is a change
  Handle<ToggleGroup> group_;
  Callback<> clickCallback_, onSelected_, onUnselected_;
};

}  // namespace parlour
