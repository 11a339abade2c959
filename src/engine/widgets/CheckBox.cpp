#include "engine/widgets/CheckBox.h"

#include "engine/render/DrawList.h"

namespace parlour {

CheckBox::CheckBox(std::string_view box, std::string_view mark) : Sprite(box), mark_(frameOrNone(mark)) {
  setTouchEnabled(true);
}

void CheckBox::setMarkImage(std::string_view image) { mark_ = frameOrNone(image); }

void CheckBox::draw(DrawList& list, const Brush& brush) {
  Sprite::draw(list, brush);
  if (!selected_ || !mark_) return;
  // A mark as large as the box is its selected face, and is stretched with it.
  if (mark_->size == naturalSize()) return drawFrame(list, brush, mark_);
  const Vec2 corner = size().center() - mark_->size.center();
  list.picture(brush, *mark_, {corner.x, corner.y, mark_->size.width, mark_->size.height});
}

void CheckBox::react(TouchPhase phase, const Touch&) {
  if (phase != TouchPhase::Ended) return;
  selected_ = !selected_;
  onChange_(selected_);
}

}  // namespace parlour
