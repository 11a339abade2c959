#pragma once

#include "engine/text/TextBlock.h"
#include "engine/widgets/Sprite.h"

namespace parlour {

// A picture with a title that answers the finger. Without pictures for its other states it darkens and sinks when
// pressed, and turns grey, children included, when it is not bright.
class Button : public Sprite {
 public:
  explicit Button(std::string_view image = {});

  void setPressedImage(std::string_view image);
  void setDisabledImage(std::string_view image);
  // Only the looks; `setEnabled` decides about touches.
  bool bright() const { return bright_; }
  void setBright(bool bright) { bright_ = bright; }

  const std::string& title() const { return title_; }
  void setTitle(std::string_view title);
  const TextStyle& titleStyle() const { return titleStyle_; }
  void setTitleStyle(TextStyle style);
  void setTitleColor(Color color) { titleStyle_.color = color; }
  std::string displayedText() const override { return title_; }

 protected:
  std::unique_ptr<Node> copy() const override { return std::make_unique<Button>(*this); }
  void draw(DrawList& list, const Brush& brush) override;
  void drawTree(DrawList& list, const Brush& inherited) override;

 private:
  const Frame* pressed_ = nullptr;
  const Frame* disabled_ = nullptr;
  bool bright_ = true;
  std::string title_;
  TextStyle titleStyle_;
  TextBlock titleBlock_;
};

}  // namespace parlour
