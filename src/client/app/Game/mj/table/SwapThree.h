#pragma once

#include <vector>

#include "client/app/Game/mj/table/TileNode.h"

namespace parlour::mj {

class MJGameView;

// The opening of a Sichuan hand in which everyone passes three tiles of one suit to another seat: the player's picks,
// the panel that confirms them, and the exchange.
class SwapThree {
 public:
  explicit SwapThree(MJGameView& view);

  void showHuan(bool shown);
  // Raises the suggested tiles and makes them the picks.
  void standHuanCards(const Tiles& tiles);
  // A tap on a hand tile picks it or puts it back.
  void toggle(TileNode& tile);
  // Another seat has handed over its tiles.
  void removeHuanCards(int seat);
  // Both lists hold three tiles for each chair. The direction is 1 (to the previous seat), 2 (across) or 3.
  void huanEnd(const Tiles& received, const Tiles& given, int direction);
  // Hides the panel, drops the picks and cuts a running exchange short.
  void clear();

  bool isHuanAnimation() const { return isHuanAnimation_; }

 private:
  void updateHuanNode();
  void confirm();
  void takeGivenTiles(const Tiles& given);
  void dealReceivedTiles(const Tiles& received);
  void finish();
  void huanAnimation(int direction);
  void addStack(int seat, int direction);
  void removeStacks();

  MJGameView& view_;
  Node* huanNode_;
  Node* huanAnimationNode_;
  std::vector<Handle<TileNode>> huanCards_;
  std::vector<Handle<Node>> cardListTable_;  // the flying tiles
  bool isHuanAnimation_ = false;
  bool handedOver_ = false;  // the three have gone to the server, which has yet to close the panel
};

}  // namespace parlour::mj
