/*
 * Lays a text out whenever its wording, font or area changes, and takes its size from the lines
 * unless an area is given. A maximum width turns wrapping off and squeezes the drawing instead.
 */
#include "engine/widgets/Text.h"

#include <algorithm>

namespace parlour {

Text::Text(std::string_view text, TextStyle style) : style_(std::move(style)) {
  text.empty() ? Text::layOut() : setText(text);
}

void Text::setStyle(TextStyle style) {
  style_ = std::move(style);
  layOut();
}

void Text::setFont(std::string_view font) {
  style_.font = font;
  layOut();
}

void Text::setFontSize(float size) {
  style_.fontSize = size;
  layOut();
}

void Text::setOutline(Color color, float width) {
  style_.outlineColor = color;
  style_.outlineWidth = width;
}

void Text::setSize(Size area) {
  area_ = area;
  layOut();
}

void Text::setMaxWidth(float width) {
  maxWidth_ = width;
  layOut();
}

void Text::layOut() {
  block_.layOut(text(), style_, maxWidth_ > 0 ? 0 : area_.width);
  const Size written = block_.size();
  const float ownWidth = maxWidth_ > 0 ? std::min(written.width, maxWidth_) : written.width;
  // The base's `setSize` is called because this class's own would overwrite `area_` and lay out
  // again without end.
  Label::setSize({area_.width > 0 ? area_.width : ownWidth, area_.height > 0 ? area_.height : written.height});
}

void Text::draw(DrawList& list, const Brush& brush) {
  const float squeeze = maxWidth_ > 0 && block_.size().width > maxWidth_ ? maxWidth_ / block_.size().width : 1;
  block_.draw(list, {brush.transform.scaled({squeeze, 1}), brush.color, brush.grey},
              {0, 0, width() / squeeze, height()}, style_);
}

}  // namespace parlour
