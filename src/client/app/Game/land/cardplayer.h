/*
 * Keeps a count for each card face in step with its label: setData fills in all the counts and
 * shows the panel, and calcOutCard takes off the cards that have been played.
 */
#pragma once

#include <fmt/core.h>

#include "client/app/Game/land/rules/DDZGameLogic.h"
#include "engine/Checked.h"
#include "engine/widgets/Label.h"

namespace parlour::land {

// The card counter: how many cards of each face the other two still hold.
class CardPlayer {
 public:
  CardPlayer(Node* panel, Widget* toggle) : panel_(panel), toggle_(toggle) {
    // Captures the panel rather than this, so the tap doesn't depend on where the CardPlayer
    // lives.
    toggle->onTap([panel] { panel->setVisible(!panel->visible()); });
    setShown(false);
  }

  void setShown(bool shown) {
    panel_->setVisible(shown);
    toggle_->setVisible(shown);
  }

  // By face, from the ace.
  void setData(const std::vector<int>& counts) {
    for (int face = 1; face <= kFaceCount; ++face) setCount(face, valueAt(counts, face - 1));
    setShown(true);
  }

  void calcOutCard(const Cards& cards) {
    for (const PokerCard card : cards) {
      const int face = GetCardValue(card);
      // A count stops at 0, so a further card of a used-up face changes nothing.
      if (valueAt(data_, face - 1) > 0) setCount(face, data_[face - 1] - 1);
    }
  }

 private:
  void setCount(int face, int count) {
    data_[face - 1] = count;
    panel_->child<Label>(fmt::format("Text_{}", face))->setText(std::to_string(count));
  }

  Node* panel_;
  Widget* toggle_;
  std::array<int, kFaceCount> data_{};
};

}  // namespace parlour::land
