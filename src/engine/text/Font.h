#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/text/GlyphAtlas.h"

namespace parlour {

// One TrueType font: measures characters, and draws them into the atlas at whatever size the screen needs.
class Font {
 public:
  struct Glyph {
    Frame frame;
    // From the pen on the baseline to the picture's bottom left, in pixels.
    Vec2 offset;
  };

  // A file that is no font is logged; the font then measures and draws nothing.
  Font(std::string name, std::filesystem::path file, GlyphAtlas& atlas);
  ~Font();

  // How far the pen moves, in font sizes. A character that the font lacks is logged once and shown as a question mark.
  float advance(char32_t character);
  // Null for a character without ink. An outline above 0 gives the rim to draw beneath the plain glyph.
  const Glyph* glyph(char32_t character, int pixelSize, int outline);

 private:
  class Face;

  Face& measuring();
  Face& drawing(int pixelSize, int outline);
  char32_t drawable(char32_t character);
  std::optional<Glyph> rasterise(char32_t character, int pixelSize, int outline);

  std::string name_;
  std::filesystem::path file_;
  GlyphAtlas& atlas_;
  int atlasGeneration_ = 0;
  std::unique_ptr<Face> measuring_;
  std::unique_ptr<Face> drawing_;
  std::unordered_map<char32_t, float> advances_;
  std::unordered_map<std::uint64_t, std::optional<Glyph>> glyphs_;
};

}  // namespace parlour
