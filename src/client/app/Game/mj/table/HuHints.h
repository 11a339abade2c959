#pragma once

#include <optional>

#include "client/app/Game/mj/Records.h"
#include "engine/Engine.h"

namespace parlour::mj {

class MJGameView;

// Helps the player towards a ready hand: arrows on the tiles to discard, and a panel of the tiles that would then win.
class HuHints {
 public:
  explicit HuHints(MJGameView& view);

  void showHuInfo(const Tiles& marked);
  // Asks for the tiles that would win after this discard, or with the hand as it stands (0).
  void ask(TileValue discard);
  // Asks again for what a restored table has forgotten, and keeps the answer for the help button without showing it.
  void recall();
  // Keeps the hint, or forgets the last one. When a panel is open, the call only closes it.
  void showHuCards(std::optional<HuHint> hint);
  void closePanel();
  void hideTingCards() { tingCardsNode_->setVisible(false); }
  void clear();

  std::optional<HuHint> KeHuData;
  Widget* const HuHelpBtn;

 private:
  void askForHelp();
  void openPanel(const HuHint& hint);
  void addCell(Node& row, int column, const HuHint::Entry& entry, bool tileOnly) const;

  MJGameView& view_;
  Node* tingCardsNode_;
  Handle<Node> huCardsNode_;
  bool recalling_ = false;
};

}  // namespace parlour::mj
