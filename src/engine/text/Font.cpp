/*
 * Measures characters and turns them into glyph pictures in an atlas. Advances come from a face
 * held at one large size and are kept as shares of the font size, while glyphs are drawn by a
 * second face that is resized as needed. Both faces open on first use, and both paths put the same
 * substitute in place of a character the font lacks. Results are cached, failures too, but glyphs
 * last only as long as the atlas keeps its generation.
 */
#include "engine/text/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <utility>

#include "engine/Log.h"
#include "engine/Utf8.h"

namespace parlour {
namespace {

// Large enough for whole-pixel advances to be exact at every size that is shown.
constexpr int kMeasuringSize = 1000;

// Right and bottom lie one past the last inked pixel, so a width is simply right - left.
struct Ink {
  int left, top, right, bottom;
};

std::uint8_t alphaAt(const SDL_Surface& surface, int x, int y) {
  return static_cast<const std::uint32_t*>(surface.pixels)[y * surface.pitch / 4 + x] >> 24;
}

std::optional<Ink> findInk(const SDL_Surface& surface) {
  // Starts inside out, so the first inked pixel sets all four edges: one at (3, 5) gives {3, 5, 4,
  // 6}. Without ink, as for a space, right stays 0 and the result is empty.
  Ink ink{surface.w, surface.h, 0, 0};
  for (int y = 0; y < surface.h; ++y) {
    for (int x = 0; x < surface.w; ++x) {
      if (alphaAt(surface, x, y) == 0) continue;
      ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1), std::max(ink.bottom, y + 1)};
    }
  }
  return ink.right > ink.left ? std::optional(ink) : std::nullopt;
}

}  // namespace

// The font opened once, at one size and outline at a time.
class Font::Face {
 public:
  Face(const std::filesystem::path& file, int pixelSize) : pixelSize_(pixelSize) {
    // SDL_ttf counts its initialisations, so each face pairs its own with the TTF_Quit in the
    // destructor.
    TTF_Init();
    font_ = TTF_OpenFont(file.c_str(), pixelSize);
    if (font_) TTF_SetFontHinting(font_, TTF_HINTING_NONE);
  }
  Face(const Face&) = delete;
  Face& operator=(const Face&) = delete;
  ~Face() {
    TTF_CloseFont(font_);
    TTF_Quit();
  }

  TTF_Font* get() const { return font_; }
  void setSize(int pixelSize, int outline) {
    if (!font_ || std::pair(pixelSize, outline) == std::pair(pixelSize_, outline_)) return;
    TTF_SetFontSize(font_, pixelSize);
    TTF_SetFontOutline(font_, outline);
    pixelSize_ = pixelSize;
    outline_ = outline;
  }

 private:
  TTF_Font* font_;
  int pixelSize_ = 0;
  int outline_ = 0;
};

Font::Font(std::string name, std::filesystem::path file, GlyphAtlas& atlas)
    : name_(std::move(name)), file_(std::move(file)), atlas_(atlas) {
  if (!measuring().get()) logError("missing or malformed font \"{}\"", name_);
}

Font::~Font() = default;

Font::Face& Font::measuring() {
  if (!measuring_) measuring_ = std::make_unique<Face>(file_, kMeasuringSize);
  return *measuring_;
}

// Every face of a large font holds megabytes of its tables, so all sizes are drawn with one.
Font::Face& Font::drawing(int pixelSize, int outline) {
  if (!drawing_) drawing_ = std::make_unique<Face>(file_, pixelSize);
  drawing_->setSize(pixelSize, outline);
  return *drawing_;
}

// Asks the measuring face, so a caller must first have found that the font opened.
char32_t Font::drawable(char32_t character) {
  if (character < U' ') return U' ';
  return TTF_GlyphIsProvided32(measuring().get(), character) ? character : U'?';
}

float Font::advance(char32_t character) {
  const auto [entry, added] = advances_.try_emplace(character);
  // Null both for a character already measured and for a font that did not open; the latter yields
  // an advance of 0.
  TTF_Font* font = added ? measuring().get() : nullptr;
  if (!font) return entry->second;

  const char32_t shown = drawable(character);
  if (shown != character && character > U' ' && character != kReplacementCharacter) {
    logError("missing glyph U+{:04X} in \"{}\"", static_cast<std::uint32_t>(character), name_);
  }
  int pixels = 0;
  TTF_GlyphMetrics32(font, shown, nullptr, nullptr, nullptr, nullptr, &pixels);
  // An advance of 560 pixels is kept as 0.56, which makes 11.2 at size 20.
  return entry->second = static_cast<float>(pixels) / kMeasuringSize;
}

const Font::Glyph* Font::glyph(char32_t character, int pixelSize, int outline) {
  if (std::exchange(atlasGeneration_, atlas_.generation()) != atlas_.generation()) {
    // Resizing the window passes through many sizes; this is when their glyphs are let go.
    glyphs_.clear();
  }
  // Size takes 16 bits and outline 8, so larger values would share keys. U+0041 at size 24 with
  // outline 2 gives 0x4100001802.
  const std::uint64_t key = std::uint64_t{character} << 32 | (pixelSize & 0xFFFF) << 8 | (outline & 0xFF);
  const auto [entry, added] = glyphs_.try_emplace(key);
  if (added) entry->second = rasterise(character, pixelSize, outline);
  // The pointer leads into the cache, so it is good only until a later call finds a new atlas
  // generation.
  return entry->second ? &*entry->second : nullptr;
}

std::optional<Font::Glyph> Font::rasterise(char32_t character, int pixelSize, int outline) {
  TTF_Font* font = drawing(pixelSize, outline).get();
  if (!font) return std::nullopt;
  character = drawable(character);
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}), SDL_FreeSurface);
  const auto ink = surface ? findInk(*surface) : std::nullopt;
  if (!ink) return std::nullopt;

  // A clear pixel all round keeps the neighbours in the atlas from bleeding in.
  const int width = ink->right - ink->left + 2;
  const int height = ink->bottom - ink->top + 2;
  std::vector<std::uint8_t> coverage(static_cast<std::size_t>(width) * height);
  for (int y = ink->top; y < ink->bottom; ++y) {
    for (int x = ink->left; x < ink->right; ++x) {
      // Ink from column 3 up to 10 makes a width of 9 and lands in columns 1 to 7.
      coverage[(y - ink->top + 1) * width + x - ink->left + 1] = alphaAt(*surface, x, y);
    }
  }
  const auto frame = atlas_.add(coverage, width, height);
  if (!frame) return std::nullopt;

  int leftBearing = 0;
  TTF_GlyphMetrics32(font, character, &leftBearing, nullptr, nullptr, nullptr, nullptr);
  const Vec2 pen{std::max(-leftBearing, 0) + outline, TTF_FontAscent(font) - outline};
  // From the pen to the frame's lower left corner, with y turned upwards: a pen at (0, 20) and ink
  // with left 2 and bottom 25 give (1, -6).
  return Glyph{*frame, {static_cast<float>(ink->left - 1) - pen.x, pen.y - static_cast<float>(ink->bottom + 1)}};
}

}  // namespace parlour
