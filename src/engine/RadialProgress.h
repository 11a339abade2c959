#pragma once

#include "engine/widgets/Sprite.h"

namespace parlour {

// A picture uncovered like the sweep of a clock's hand from twelve.
class RadialProgress : public Sprite {
 public:
  using Sprite::Sprite;

  float percent() const { return percent_; }
  void setPercent(float percent);
  // Sweeps anticlockwise.
  void setReversed(bool reversed) { reversed_ = reversed; }
  // An action for this node that runs the percentage from one value to another.
  Action sweep(double seconds, float from, float to);

 protected:
  std::unique_ptr<Node> copy() const override { return std::make_unique<RadialProgress>(*this); }
  void draw(DrawList& list, const Brush& brush) override;

 private:
  float percent_ = 0;
  bool reversed_ = false;
};

}  // namespace parlour
