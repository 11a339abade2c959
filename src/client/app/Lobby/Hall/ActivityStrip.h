#pragma once

#include <string_view>

#include "client/app/Lobby/Invite/Milestones.h"
#include "engine/widgets/Widget.h"

namespace parlour::hall {

// The game lobby's activity buttons. The server's switches say which are shown, and those close up on the layout's
// markers. It also keeps their red dots, and the first-recharge button of the top row.
class ActivityStrip : public Node {
 public:
  // The buttons and markers are children of `root`.
  explicit ActivityStrip(Node* root) : root_(root) {}

  // Hides what the layout shows, and follows the server from then on.
  void start();
  void reqInviteState();

  void setActivityBtnShow(std::string_view name, bool shown);
  void relayoutActivityBtns();

 private:
  void wireButtons();
  void refreshActivityButton();
  void refreshDots();
  void setDot(std::string_view name, bool shown);
  void setMilestone(std::int64_t id, MilestoneState state);
  // Null for one that the layout leaves out.
  Widget* button(std::string_view name) const { return root_->findDescendant<Widget>(name); }

  Node* root_;
  Milestones milestones_;
};

}  // namespace parlour::hall
