#pragma once

#include "engine/Frame.h"
#include "engine/widgets/Label.h"

namespace parlour {

// One line of text drawn from pictures of its characters: a ".fnt" bitmap font or a character map.
class BitmapText : public Label {
 public:
  BitmapText() = default;
  explicit BitmapText(std::string_view font, std::string_view text = {});

  const std::string& font() const { return font_; }
  void setFont(std::string_view font);
  // A picture of equal cells that stand, row by row, for the characters from `first` on.
  void setCharacterMap(std::string_view image, Size cell, char first);

 protected:
  std::unique_ptr<Node> copy() const override { return std::make_unique<BitmapText>(*this); }
  void draw(DrawList& list, const Brush& brush) override;
  void layOut() override;

 private:
  struct Glyph {
    Frame frame;
    float advance = 0;
  };

  std::optional<Glyph> glyphOf(char32_t character) const;
  std::optional<Glyph> cellOf(char32_t character) const;

  std::string font_;
  const Frame* characterMap_ = nullptr;
  Size cell_;
  char32_t firstCharacter_ = 0;
  std::vector<Glyph> glyphs_;
};

}  // namespace parlour
