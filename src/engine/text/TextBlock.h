#pragma once

#include <string>
#include <vector>

#include "engine/Node.h"

namespace parlour {

inline constexpr std::string_view kDefaultFont = "font/fzzyjt.TTF";

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

struct TextStyle {
  std::string font{kDefaultFont};
  float fontSize = 24;
  Color color;
  Color outlineColor = kBlack;
  float outlineWidth = 0;
  Align align = Align::Left;
  VerticalAlign verticalAlign = VerticalAlign::Top;
  // The height of a line, in font sizes.
  float lineSpacing = 1.25f;
};

// A text broken into lines and measured, ready to be drawn into a box.
class TextBlock {
 public:
  // A wrap width of 0 breaks only at line feeds.
  void layOut(std::string_view text, const TextStyle& style, float wrapWidth = 0);

  Size size() const { return size_; }
  // Draws in the colours of `style`, which otherwise must be the one laid out.
  void draw(DrawList& list, const Brush& brush, const Rect& box, const TextStyle& style) const;
  // The bottom of a caret that stands before the character at `index`.
  Vec2 caretAt(std::size_t index, const Rect& box, const TextStyle& style) const;

 private:
  struct Letter {
    char32_t character;
    float x, advance;
    int line;
  };

  void breakLineBefore(std::size_t index);
  Vec2 lineOrigin(int line, const Rect& box, const TextStyle& style) const;

  std::vector<Letter> letters_;
  std::vector<float> lineWidths_{0};
  Size size_;
};

}  // namespace parlour
