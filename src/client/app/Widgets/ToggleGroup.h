#pragma once

#include <vector>

#include "engine/Owner.h"

namespace parlour {

class Toggle;

// The toggles of one tab bar.
class ToggleGroup : public Owner {
 public:
  void registerToggle(Toggle* toggle);
  void unregisterToggle(Toggle* toggle);
  // Switches all other members off.
  void notifyToggleOn(const Toggle* toggle);
  bool anyTogglesOn() const;

 private:
  bool validateToggleIsInGroup(const Toggle* toggle) const;

  std::vector<Handle<Toggle>> toggles_;
};

}  // namespace parlour
