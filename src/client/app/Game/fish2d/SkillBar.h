#pragma once

#include "client/app/Game/fish2d/rules/Fish2dTools.h"
#include "engine/widgets/Widget.h"

namespace parlour::fish {

// The five skill buttons with their counts and cool-downs. A tap only asks; the server's answer starts the skill.
class SkillBar {
 public:
  explicit SkillBar(Node& panel);

  // Null for a kind that has none.
  Widget* buttonOf(int kind) const;
  // These two ignore an unknown kind.
  void refreshItemNumOne(int kind, int count);
  void enterCDTime(int kind, double seconds, std::function<void()> followUp = {});

 private:
  void request(int kind) const;

  Node& panel_;
};

}  // namespace parlour::fish
