#pragma once

#include <deque>

#include "client/app/Game/fish2d/rules/Fish2dTools.h"
#include "engine/widgets/BitmapText.h"

namespace parlour::fish {

// A column of coins that grows one by one and is topped by the gold of a catch.
class CoinsNode : public Node {
 public:
  static constexpr int kMostCoins = 40;

  CoinsNode();
  // A count that is not whole is rounded down, but a stack has at least one coin.
  void show_coin(double count, Gold gold);
  // An amount of six characters or more is wider than the room between two stacks. When this stack's amount would
  // run into that of the stack before it, it stands just above that one instead of on its own coins.
  void keepAmountClearOf(const CoinsNode& before, float apart);

 private:
  std::vector<Node*> spr_coin_;
  BitmapText* label_coin_;
};

// The stacks of a seat's last three catches, the oldest at the head.
class CoinsNodeX : public Node {
 public:
  CoinsNodeX();
  void show_coin_animtion(double count, Gold gold, bool leftward);

 private:
  void pop_front();
  Vec2 get_coin_pos(std::size_t place) const;

  std::deque<CoinsNode*> coins_;
  std::deque<CoinsNode*> using_;
  bool m_currntSkewState = false;
};

}  // namespace parlour::fish
