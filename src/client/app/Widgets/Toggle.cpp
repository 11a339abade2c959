#include "client/app/Widgets/Toggle.h"

namespace parlour {

void Toggle::setIsOn(bool on) {
  if (isOn_ == on) return;
  isOn_ = on;
  if (group_ && (on || !group_->anyTogglesOn())) {
    isOn_ = true;
    group_->notifyToggleOn(this);
  }
  if (isOn()) {
    onSelected_();
    clickCallback_();
  } else {
    onUnselected_();
  }
}

void Toggle::setToggleGroup(ToggleGroup* group) {
  const bool changed = group_.get() != group;
  if (group_) group_->unregisterToggle(this);
  group_ = group;
  if (!group) return;
  group->registerToggle(this);
  if (changed && isOn()) group->notifyToggleOn(this);
}

void Toggle::setOnClick(std::function<void()> action) {
  clickCallback_ = std::move(action);
  onTap([this] { setIsOn(true); });
}

}  // namespace parlour
