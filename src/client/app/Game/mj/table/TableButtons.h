#pragma once

#include <functional>
#include <string_view>

#include "engine/Engine.h"

namespace parlour::mj {

class MJGameView;

// Lets a button of the table click, and then act.
void onTableTap(Widget* button, std::function<void()> action);

// The buttons round the edge of the table, the replay controls and the list of rules.
class TableButtons {
 public:
  explicit TableButtons(MJGameView& view);

  // Opens the list, or closes an open one.
  void showRulePanel();
  void hideRulePanel() { ruleNode_->setVisible(false); }
  // A touch anywhere but on the list's board or its button closes the list.
  void hideRulePanelUnlessOn(Vec2 touch);
  void refreshTaskDot();

 private:
  void wire(std::string_view path, bool shown, std::function<void()> action);
  void wireReplayControls();
  void togglePause();
  void leavePickUpTable();
  void cancelMatching();
  void openSettings();
  void fitRulePanel(ListView& list);

  MJGameView& view_;
  Node* ruleNode_;
  const float ruleListHeight_;  // as the layout has it
};

}  // namespace parlour::mj
