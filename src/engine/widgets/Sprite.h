#pragma once

#include <string>

#include "engine/Frame.h"
#include "engine/widgets/Widget.h"

namespace parlour {

// Natural: as large as the picture. Fixed: the picture is stretched, or nine-sliced if it has borders, to the node.
enum class Sizing { Natural, Fixed };

// Shows one picture: a frame of a sheet or a file. An unknown picture is logged and draws nothing.
class Sprite : public Widget {
 public:
  Sprite() = default;
  explicit Sprite(std::string_view image) { setImage(image); }

  const std::string& image() const;
  // An empty name shows nothing.
  void setImage(std::string_view image);
  void setImage(std::string_view image, Sizing sizing);
  // Compares the frame, not the name.
  void setImage(const FrameHandle& image) {
    if (image.frame != frame_ || !frame_) changeImage(image);
  }
  void setSizing(Sizing sizing);
  // Makes the sizing fixed.
  void setSize(Size size) override;
  Size naturalSize() const { return frame_ ? frame_->size : Size(); }
  // Asks for the memory that a change of picture reads, for a walk that will change it soon.
  void prefetchPicture() const { __builtin_prefetch(&frame_); }

  // Borders of its own for nine-slicing, in place of the frame's.
  void setSlice(Insets borders) {
    slice_ = borders;
    noteWhole();
  }
  // Mirrors the picture in place, and not the children.
  bool flippedX() const { return flippedX_; }
  bool flippedY() const { return flippedY_; }
  void setFlippedX(bool flipped) {
    flippedX_ = flipped;
    noteWhole();
  }
  void setFlippedY(bool flipped) {
    flippedY_ = flipped;
    noteWhole();
  }
  // Adds its light to what lies beneath.
  void setAdditive(bool additive) { additive_ = additive; }

 protected:
  std::unique_ptr<Node> copy() const override { return std::make_unique<Sprite>(*this); }
  void draw(DrawList& list, const Brush& brush) override;
  void drawFrame(DrawList& list, const Brush& brush, const Frame* frame) const;
  const Frame* frame() const { return frame_; }

 private:
  void changeImage(const FrameHandle& image);
  void noteWhole() { whole_ = frame_ && !flippedX_ && !flippedY_ && !slice_ && !frame_->slice; }

  std::string_view name() const { return namedByFrame_ ? frame_->name : std::string_view(image_); }

  // What an animation's frames and the drawing read come first, the name last.
  const Frame* frame_ = nullptr;
  mutable bool namedByFrame_ = false;
  // Whether the picture is a whole frame, upright and not sliced, as most are: what drawing asks first.
  bool whole_ = false;
  bool flippedX_ = false;
  bool flippedY_ = false;
  bool additive_ = false;
  Sizing sizing_ = Sizing::Natural;
  std::optional<Insets> slice_;
  // A change of frame by handle keeps the frame's own name, which lives in the resources, and copies it only when
  // asked for the name.
  mutable std::string image_;
};

// What layouts call an image.
using ImageView = Sprite;

}  // namespace parlour
