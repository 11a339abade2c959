#pragma once

#include "engine/text/TextBlock.h"
#include "engine/widgets/Label.h"

namespace parlour {

// A text in a TrueType font. It is as large as its text unless it is given an area.
class Text : public Label {
 public:
  explicit Text(std::string_view text = {}, TextStyle style = {});

  const TextStyle& style() const { return style_; }
  void setStyle(TextStyle style);
  void setFont(std::string_view font);
  void setFontSize(float size);
  Color textColor() const { return style_.color; }
  void setTextColor(Color color) { style_.color = color; }
  void setOutline(Color color, float width);
  void setAlign(Align align) { style_.align = align; }
  void setVerticalAlign(VerticalAlign align) { style_.verticalAlign = align; }

  // The area: lines wrap at its width, and a height of 0 grows with them.
  void setSize(Size area) override;
  // Squeezes a text that would be wider.
  void setMaxWidth(float width);
  // The size of the written lines, whatever the area.
  Size textSize() const { return block_.size(); }

 protected:
  std::unique_ptr<Node> copy() const override { return std::make_unique<Text>(*this); }
  void draw(DrawList& list, const Brush& brush) override;
  void layOut() override;

 private:
  TextStyle style_;
  TextBlock block_;
  Size area_;
  float maxWidth_ = 0;
};

}  // namespace parlour
