#pragma once

#include <fmt/core.h>

#include "client/app/Game/land/PokerCfg.h"
#include "engine/Checked.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace parlour::land {

// The top bar: the three bottom cards, the base score and the player's multiple.
class Banker {
 public:
  explicit Banker(Node* node) : node_(node) { hide(); }

  // A card that is missing or 0 lies face down.
  void showBankerCards(const Cards& cards) {
    for (int index = 0; index < 3; ++index) {
      node_->child<Sprite>(fmt::format("card{}", index + 1))->setImage(getCardSpriteName(valueAt(cards, index)));
    }
    node_->setVisible(true);
  }
  void hide() { node_->setVisible(false); }

  std::int64_t score() const { return score_; }
  void refreshScore(std::int64_t score) {
    score_ = score;
    node_->child<Label>("Text_score_num")->setText(std::to_string(score));
  }
  void refreshMultiple(std::int64_t multiple) {
    node_->child<Label>("Text_multiple_num")->setText(std::to_string(multiple));
  }

 private:
  Node* node_;
  std::int64_t score_ = 1;
};

}  // namespace parlour::land
