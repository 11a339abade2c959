#pragma once

#include "engine/Frame.h"
#include "engine/widgets/Widget.h"

namespace parlour {

// A box that holds other nodes, with an optional colour and picture behind them. It is anchored at its bottom left.
class Panel : public Widget {
 public:
  explicit Panel(Size size = {});

  // The fill's alpha is its own: unlike the panel's opacity it does not reach the children.
  Color fill() const { return fill_; }
  void setFill(Color fill) { fill_ = fill; }
  void setBackground(std::string_view image);

 protected:
  std::unique_ptr<Node> copy() const override { return std::make_unique<Panel>(*this); }
  void draw(DrawList& list, const Brush& brush) override;

 private:
  Color fill_{0, 0, 0, 0};
  const Frame* background_ = nullptr;
};

}  // namespace parlour
