/*
 * Shows a frame at its natural size or stretched to a fixed one. A change of picture stores the
 * frame, recomputes `whole_` and applies the sizing again, in that order. Drawing takes a short
 * path while `whole_` holds and otherwise goes through `drawFrame`, which mirrors and slices.
 */
#include "engine/widgets/Sprite.h"

#include "engine/render/DrawList.h"

namespace parlour {

const std::string& Sprite::image() const {
  if (namedByFrame_) image_ = frame_->name;
  namedByFrame_ = false;
  return image_;
}

void Sprite::setImage(std::string_view image) {
  // A name whose frame was not found is looked up again on the next call.
  if (image == name() && frame_) return;
  frame_ = frameOrNone(image);
  namedByFrame_ = false;
  image_ = image;
  noteWhole();
  setSizing(sizing_);
}

void Sprite::changeImage(const FrameHandle& image) {
  frame_ = image.frame;
  // The handle's frame was found by its name, under that name or under it without "res/": the lengths tell which.
  namedByFrame_ = frame_ && frame_->name.size() == image.name.size();
  if (!namedByFrame_) image_ = image.name;
  noteWhole();
  setSizing(sizing_);
}

void Sprite::setImage(std::string_view image, Sizing sizing) {
  // The sizing goes first, because `setImage` returns early when the picture is already shown.
  setSizing(sizing);
  setImage(image);
}

void Sprite::setSizing(Sizing sizing) {
  sizing_ = sizing;
  // `Sprite::setSize` would make the sizing fixed.
  if (sizing == Sizing::Natural) Widget::setSize(naturalSize());
}

void Sprite::setSize(Size size) {
  sizing_ = Sizing::Fixed;
  Widget::setSize(size);
}

// Most sprites show their whole picture upright, as it is.
void Sprite::draw(DrawList& list, const Brush& brush) {
  if (whole_ && brush.additive == additive_) {
    list.picture(brush, *frame_, size());
  } else {
    drawFrame(list, brush, frame_);
  }
}

void Sprite::drawFrame(DrawList& list, const Brush& brush, const Frame* frame) const {
  if (!frame) return;
  if (brush.additive != additive_) {
    Brush own = brush;
    own.additive = additive_;
    return drawFrame(list, own, frame);
  }
  // A mirrored box starts at the far edge with a negative extent: 100 by 50 flipped in x is {100,
  // 0, -100, 50}.
  const Rect box{flippedX_ ? width() : 0, flippedY_ ? height() : 0, flippedX_ ? -width() : width(),
                 flippedY_ ? -height() : height()};
  const auto& borders = slice_ ? slice_ : frame->slice;
  borders&& size() != frame->size ? list.sliced(brush, *frame, box, *borders) : list.picture(brush, *frame, box);
}

}  // namespace parlour
