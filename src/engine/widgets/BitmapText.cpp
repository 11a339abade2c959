/*
 * Draws a line of text from ready-made pictures, which come either from a font document that names
 * a frame for each character or from one picture cut into equal cells. A cell width above 0
 * selects the cells. A change of text or source looks all glyphs up again, and drawing only walks
 * the resulting list.
 */
#include "engine/widgets/BitmapText.h"

#include "engine/JsonValues.h"
#include "engine/Stage.h"
#include "engine/Utf8.h"
#include "engine/render/DrawList.h"

namespace parlour {

BitmapText::BitmapText(std::string_view font, std::string_view text) {
  // The font comes first because setting a text lays it out at once.
  setFont(font);
  setText(text);
}

void BitmapText::setFont(std::string_view font) {
  font_ = font;
  characterMap_ = nullptr;
  // The width of 0 makes `glyphOf` read the document; the height alone serves as the line height.
  cell_ = {0, stage().resources().document(font_)["lineHeight"].number()};
  BitmapText::layOut();
}

void BitmapText::setCharacterMap(std::string_view image, Size cell, char first) {
  font_ = image;
  characterMap_ = frameOrNone(image);
  cell_ = cell;
  // A plain char may be negative, and would turn into a huge code point without the cast.
  firstCharacter_ = static_cast<unsigned char>(first);
  layOut();
}

std::optional<BitmapText::Glyph> BitmapText::glyphOf(char32_t character) const {
  if (cell_.width > 0) return cellOf(character);
  const Json& entry = stage().resources().document(font_)["glyphs"][encodeUtf8({&character, 1})];
  const Frame* frame = frameOrNone(entry["frame"].text());
  return frame ? std::optional(Glyph{*frame, readFloat(entry["advance"], frame->size.width)}) : std::nullopt;
}

std::optional<BitmapText::Glyph> BitmapText::cellOf(char32_t character) const {
  // The subtraction below is unsigned, so a character before the first one must be turned away
  // here.
  if (!characterMap_ || cell_.height <= 0 || character < firstCharacter_) return std::nullopt;
  const Frame& map = *characterMap_;
  // Cells cut off at the edge do not count. A map of 160 by 40 with cells of 16 by 20 has 10
  // columns and 2 rows; if it starts at '0', 'A' has index 17 and lies in column 7 of row 1.
  const int columns = static_cast<int>(map.size.width / cell_.width);
  const int index = static_cast<int>(character - firstCharacter_);
  // This also catches a map narrower than one cell, whose 0 columns would otherwise divide the
  // index below.
  if (index >= columns * static_cast<int>(map.size.height / cell_.height)) return std::nullopt;
  const Size share{map.uv.width * cell_.width / map.size.width, map.uv.height * cell_.height / map.size.height};
  const Vec2 place{index % columns, index / columns};
  const Rect uv{map.uv.x + place.x * share.width, map.uv.y + place.y * share.height, share.width, share.height};
  return Glyph{{map.texture, uv, cell_}, cell_.width};
}

void BitmapText::layOut() {
  glyphs_.clear();
  float width = 0;
  for (const char32_t character : decodeUtf8(text())) {
    auto glyph = glyphOf(character);
    // A space without a picture still moves the pen, by a quarter of the line height, and has no
    // texture to draw.
    if (!glyph && character == U' ') glyph = Glyph{.advance = cell_.height / 4};
    if (!glyph) {
      logError("missing glyph U+{:04X} in \"{}\"", static_cast<std::uint32_t>(character), font_);
      continue;
    }
    width += glyph->advance;
    glyphs_.push_back(*glyph);
  }
  Label::setSize({width, cell_.height});
}

void BitmapText::draw(DrawList& list, const Brush& brush) {
  float pen = 0;
  for (const auto& [frame, advance] : glyphs_) {
    // A picture is centred in its advance and in the line, whatever its own size.
    const auto [width, height] = frame.size;
    if (frame.texture)
      list.picture(brush, frame, {pen + (advance - width) / 2, (cell_.height - height) / 2, width, height});
    pen += advance;
  }
}

}  // namespace parlour
