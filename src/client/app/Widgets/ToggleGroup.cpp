#include "client/app/Widgets/ToggleGroup.h"

#include <algorithm>

#include "client/app/Widgets/Toggle.h"

namespace parlour {

void ToggleGroup::registerToggle(Toggle* toggle) {
  if (!validateToggleIsInGroup(toggle)) toggles_.emplace_back(toggle);
}

void ToggleGroup::unregisterToggle(Toggle* toggle) {
  std::erase_if(toggles_, [&](const auto& member) { return member.get() == toggle; });
}

void ToggleGroup::notifyToggleOn(const Toggle* toggle) {
  if (!validateToggleIsInGroup(toggle)) logDebug("toggle is not part of toggle group!");
  for (const auto& member : std::vector(toggles_)) {
    if (member && member.get() != toggle) member->setIsOn(false);
  }
}

bool ToggleGroup::anyTogglesOn() const {
  return std::ranges::any_of(toggles_, [](const auto& member) { return member && member->isOn(); });
}

bool ToggleGroup::validateToggleIsInGroup(const Toggle* toggle) const {
  return toggle && std::ranges::count(toggles_, toggle, &Handle<Toggle>::get) > 0;
}

}  // namespace parlour
