#pragma once

#include "engine/widgets/Sprite.h"

namespace parlour {

// A picture shown from its left edge up to a percentage. A nine-slice picture keeps both its ends.
class LoadingBar : public Sprite {
 public:
  using Sprite::Sprite;

  float percent() const { return percent_; }
  // Cut to 0 to 100.
  void setPercent(float percent);

 protected:
  std::unique_ptr<Node> copy() const override { return std::make_unique<LoadingBar>(*this); }
  void draw(DrawList& list, const Brush& brush) override { drawBar(list, brush, frame()); }
  void drawBar(DrawList& list, const Brush& brush, const Frame* bar) const;

 private:
  float percent_ = 100;
};

}  // namespace parlour
