#pragma once

#include "client/app/Game/mj/table/TileNode.h"

namespace parlour::mj {

class Card2d;
class MJGameView;

// The player's finger on his own hand. A tap raises a tile and lights up its like on the table; a second tap, or a
// drag far enough up, discards it.
class HandTouch {
 public:
  explicit HandTouch(MJGameView& view);

  // Lowers the raised tile and removes its highlight.
  void dropSelection();

 private:
  bool began(const Touch& touch);
  void moved(const Touch& touch);
  void startDrag(TileNode& tile);
  void ended();
  void abandon();
  void tap(TileNode& tile);
  void release(TileNode& tile);
  void putBack(TileNode& tile);
  void discard(TileNode& tile);
  void highlight(const TileNode& tile, Color color);
  bool mayDiscard() const;
  Card2d& hand() const;

  MJGameView& view_;
  Handle<TileNode> lastSelectedCard_;
  Handle<TileNode> touched_;
  Vec2 lastLocation_;
  bool dragging_ = false;
};

}  // namespace parlour::mj
