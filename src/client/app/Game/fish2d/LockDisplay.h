#pragma once

#include "client/app/Game/fish2d/FishNode.h"

namespace parlour::fish {

// Shows which fish a cannon has locked: a line of bubbles from the cannon, a mark on the fish, and a small live
// preview in the seat's lock icon.
class LockDisplay : public Node {
 public:
  // `icon` is the seat's "Icon_Lock".
  explicit LockDisplay(Node* icon);

  // The preview stays as it is for another fish of the same looks.
  void preview(const FishNode& fish, bool topRow);
  void aim(Vec2 pivot, Vec2 target);
  // At the player's own seat the preview's effect turns with the fish.
  void turnEffectWith(const FishNode& fish);
  void hide();
  // Hides, and forgets the preview.
  void clear();

 private:
  void buildPreview(const FisModel& fish);
  float previewScale(const FishNode& fish) const;

  Node* icon_;
  Node* picture_;
  Node* mark_;
  Node* line_;
  Handle<FishNode> fish_;
  Handle<Sprite> effect_;
  // The art type and the record's type that the preview shows.
  std::optional<std::pair<int, int>> shown_;
};

}  // namespace parlour::fish
