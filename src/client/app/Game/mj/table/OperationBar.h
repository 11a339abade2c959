#pragma once

#include "client/app/Game/mj/Records.h"
#include "engine/Engine.h"

namespace parlour::mj {

class MJGameView;

// The buttons with which the player chows, pongs, kongs, wins or passes, and the choosers for when there is more than
// one way to kong or chow.
class OperationBar {
 public:
  explicit OperationBar(MJGameView& view);

  void showActionView(const Offer& offer);
  // The bar and both choosers.
  void hide();
  void hideBar() { actionview_->setVisible(false); }
  void hideKongChooser() { chooseNode_->setVisible(false); }

 private:
  void answer(int operation, const Offer& offer);
  void showChooseGang(const Tiles& candidates);
  void showSelChiNode(const Tiles& pairs, TileValue claimed);

  MJGameView& view_;
  Node* actionview_;
  Node* chooseNode_;
  Node* chooseChiNode_;  // null at the Sichuan table
};

}  // namespace parlour::mj
