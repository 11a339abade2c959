#pragma once

#include "client/app/Lobby/CreateRoom/RuleChoice.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/Text.h"

namespace parlour {

// The check boxes of one game's house rules, in titled rows that run down from this node's origin.
class RuleGrid : public Node {
 public:
  RuleGrid(const CreateConfig& config, const RuleGame& game, std::string_view saved);

  GameRuleString rules() const { return choice_.encode(); }

 private:
  struct Control {
    CheckBox* box;
    Text* label;
    Sprite* cardImg = nullptr;  // these two only beside a number of hands
    Text* cardText = nullptr;
  };

  void addTitle(const RuleRow& row, float y);
  void addControl(const RuleChoice::Box& box);
  void redraw();

  const CreateConfig& config_;
  RuleChoice choice_;
  std::vector<Control> controls_;
};

}  // namespace parlour
