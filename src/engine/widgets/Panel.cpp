/*
 * Paints a fill and then an optional picture over it, both across the whole bounds of the box.
 */
#include "engine/widgets/Panel.h"

#include "engine/render/DrawList.h"

namespace parlour {

Panel::Panel(Size size) {
  setAnchor({0, 0});
  Widget::setSize(size);
}

void Panel::setBackground(std::string_view image) { background_ = frameOrNone(image); }

void Panel::draw(DrawList& list, const Brush& brush) {
  list.fill(brush, bounds(), fill_);
  if (background_) list.stretched(brush, *background_, bounds());
}

}  // namespace parlour
