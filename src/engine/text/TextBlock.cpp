/*
 * Breaks a text into lines once and draws it many times. The layout keeps one letter for each
 * decoded character, with its line and its x from the start of that line, so a box and its
 * alignment are only needed when drawing or placing a caret. Both of these start from the same
 * line origin, which lies at half the line's height. The style's font, size and spacing must not
 * change between layout and drawing, because the widths were measured with them.
 */
#include "engine/text/TextBlock.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Stage.h"
#include "engine/Utf8.h"
#include "engine/render/DrawList.h"
#include "engine/text/Fonts.h"

namespace parlour {
namespace {

// The middle of a Chinese character lies this far above the baseline, in font sizes.
constexpr float kBaselineToMiddle = 0.38f;

// Chinese characters may part anywhere except around punctuation, while two printable ASCII
// characters stay together as a word. A space counts as never first, so the break falls after it
// and it stays at the end of the line above.
bool mayBreakBetween(char32_t before, char32_t after) {
  constexpr std::u32string_view kNeverFirst = U"，。、；：？！）】》」』”’…％,.;:?!)%] ";
  constexpr std::u32string_view kNeverLast = U"（【《「『“‘([";
  const auto inWord = [](char32_t character) { return character > U' ' && character < 0x7F; };
  return kNeverFirst.find(after) == kNeverFirst.npos && kNeverLast.find(before) == kNeverLast.npos &&
         !(inWord(before) && inWord(after));
}

// Where the brush draws one pixel of the atlas on one pixel of the screen, a glyph is sharpest on a whole pixel.
Transform snapped(Transform transform) {
  // Only upright text that is already within 3% of its pixel size is snapped: a d of -0.98 becomes
  // -1. Text that is stretched sideways still gets a whole ty, but keeps its own tx.
  if (std::abs(transform.d + 1) < 0.03f && transform.b == 0) {
    transform.d = -1;
    transform.ty = std::round(transform.ty);
    if (std::abs(transform.a - 1) < 0.03f) transform = {1, 0, 0, -1, std::round(transform.tx), transform.ty};
  }
  return transform;
}

}  // namespace

void TextBlock::layOut(std::string_view text, const TextStyle& style, float wrapWidth) {
  const std::u32string characters = decodeUtf8(text);
  if (encodeUtf8(characters) != text) logWarning("invalid UTF-8 in a text of {} bytes", text.size());

  letters_.clear();
  lineWidths_ = {0};
  std::size_t lineStart = 0;
  std::size_t lastBreak = 0;
  for (std::size_t index = 0; index < characters.size(); ++index) {
    const char32_t character = characters[index];
    const bool silent = character == U'\n' || character == U'\r';
    const float advance = silent ? 0 : stage().fonts().font(style.font).advance(character) * style.fontSize;
    if (index > 0 && mayBreakBetween(characters[index - 1], character)) lastBreak = index;
    // Spaces may hang over the edge, as only a visible character forces a break. A line takes at
    // least one character even if that is wider than the wrap width, and the 0.01 absorbs rounding
    // in the summed advances.
    if (wrapWidth > 0 && index > lineStart && character > U' ' && lineWidths_.back() + advance > wrapWidth + 0.01f) {
      // A last break at or before the start of this line cannot divide it, so an overlong word is
      // cut right before the current character.
      lineStart = lastBreak > lineStart ? lastBreak : index;
      breakLineBefore(lineStart);
    }
    letters_.push_back({character, lineWidths_.back(), advance, static_cast<int>(lineWidths_.size()) - 1});
    lineWidths_.back() += advance;
    // The line feed stays behind as a letter without width, which keeps letter indices equal to
    // character indices. One at the very end opens an empty line for the caret.
    if (character == U'\n') breakLineBefore(lineStart = index + 1);
  }
  const float lines = static_cast<float>(lineWidths_.size());
  size_ = {std::ceil(std::ranges::max(lineWidths_)), std::ceil(lines * style.fontSize * style.lineSpacing)};
}

// Moves the letters from `index` on to a new line and splits the width between the two. With
// advances of 10 and a wrap width of 45, "ab cd" overflows at d: the break before c keeps 30,
// carries 10 over, and sets c to x 0. An index past the last letter carries nothing.
void TextBlock::breakLineBefore(std::size_t index) {
  const float kept = index < letters_.size() ? letters_[index].x : lineWidths_.back();
  const float carried = std::exchange(lineWidths_.back(), kept) - kept;
  lineWidths_.push_back(carried);
  for (Letter& letter : std::span(letters_).subspan(index)) {
    letter.x -= kept;
    ++letter.line;
  }
}

Vec2 TextBlock::lineOrigin(int line, const Rect& box, const TextStyle& style) const {
  // The enumerators count as 0, 1 and 2 halves of the spare room, so their order matters: a line
  // of 60 in a box of 100 starts at 0, 20 or 40.
  const float left = box.x + (box.width - lineWidths_[line]) * static_cast<float>(style.align) / 2;
  const float top = box.top() - (box.height - size_.height) * static_cast<float>(style.verticalAlign) / 2;
  return {left, top - (static_cast<float>(line) + 0.5f) * style.fontSize * style.lineSpacing};
}

Vec2 TextBlock::caretAt(std::size_t index, const Rect& box, const TextStyle& style) const {
  // An index past the end stands after the last letter, or at the start of the only line when the
  // text is empty.
  const bool atEnd = index >= letters_.size();
  const int line = atEnd ? static_cast<int>(lineWidths_.size()) - 1 : letters_[index].line;
  return lineOrigin(line, box, style) + Vec2(atEnd ? lineWidths_.back() : letters_[index].x, -style.fontSize / 2);
}

void TextBlock::draw(DrawList& list, const Brush& brush, const Rect& box, const TextStyle& style) const {
  // Text may overflow its box on either side, depending on the alignment, so the sight test widens
  // the box by the text's size all round.
  const Rect reach{box.x - size_.width, box.y - size_.height, box.width + 2 * size_.width,
                   box.height + 2 * size_.height};
  if (letters_.empty() || !list.inSight(brush.transform.bounds(reach))) return;

  Font& font = stage().fonts().font(style.font);
  // Glyphs are drawn at whole pixel sizes and scaled back to the exact font size: 25 points at a
  // density of 1.5 give 38 pixels of 25 / 38 points each.
  const int pixelSize = std::max(static_cast<int>(std::lround(style.fontSize * list.density())), 1);
  const float pointsPerPixel = style.fontSize / static_cast<float>(pixelSize);
  const auto drawPass = [&](Color color, int outline) {
    for (const Letter& letter : letters_) {
      const Vec2 pen = lineOrigin(letter.line, box, style) + Vec2(letter.x, -kBaselineToMiddle * style.fontSize);
      const Transform atPen = brush.transform.translated(pen).scaled({pointsPerPixel, pointsPerPixel});
      const auto* glyph = letter.character > U' ' ? font.glyph(letter.character, pixelSize, outline) : nullptr;
      if (!glyph) continue;
      list.picture({snapped(atPen), brush.color * color, brush.grey}, glyph->frame,
                   {glyph->offset.x, glyph->offset.y, glyph->frame.size.width, glyph->frame.size.height});
    }
  };
  // All rims are drawn before the first plain glyph, or the rim of one letter would cover the face
  // of its neighbour.
  if (style.outlineWidth > 0) {
    drawPass(style.outlineColor, std::max(static_cast<int>(std::lround(style.outlineWidth * list.density())), 1));
  }
  drawPass(style.color, 0);
}

}  // namespace parlour
