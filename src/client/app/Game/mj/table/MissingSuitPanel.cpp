/*
 * Gives the numbered suits a button each, whose tap sends the suit's index to the scene, and shows
 * or hides them together, with the suggested one pulsing.
 */
#include "client/app/Game/mj/table/MissingSuitPanel.h"

#include "client/app/Game/mj/MJGameView.h"

namespace parlour::mj {

MissingSuitPanel::MissingSuitPanel(MJGameView& view) : queNode_(view.node->child("Node_que")) {
  for (int suit = 0; suit < kNumberedSuits; ++suit) {
    button(suit)->onTap([&scene = view.scene, suit] { scene.sendQueMsg(suit); });
  }
}

void MissingSuitPanel::showQue(bool shown, std::optional<int> suggested) {
  queNode_->setVisible(shown);
  for (int suit = 0; suit < kNumberedSuits; ++suit) {
    // Every button is reset first, or an earlier suggestion would keep pulsing, possibly enlarged.
    button(suit)->stopAllActions();
    button(suit)->setScale(1);
    if (!shown || suit != suggested) continue;
    button(suit)->runAction(act::forever(act::sequence({act::scaleTo(0.5, 1.2f), act::scaleTo(0.5, 1.f)})));
  }
}

Widget* MissingSuitPanel::button(int suit) const { return queNode_->child<Widget>("btn_" + std::to_string(suit + 1)); }

}  // namespace parlour::mj
