/*
 * Packs pictures of glyph coverage into one square texture, from left to right in rows as high as
 * their tallest picture. When the rows run out, the whole texture is wiped and the generation
 * rises, so a holder of earlier frames must compare it and add its pictures again.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <utility>

namespace parlour {
namespace {

constexpr int kSide = 2048;
constexpr int kSolidSide = 4;

}  // namespace

GlyphAtlas::GlyphAtlas() : texture_{.width = kSide, .height = kSide} {
  // The frame is a point without extent in the middle of the white corner, 2 / 2048 from either
  // edge, so that sampling it stays clear of the glyphs beside it.
  constexpr float kMiddle = kSolidSide / 2.f / kSide;
  solid_ = {&texture_, {kMiddle, kMiddle, 0, 0}};
  startAfresh();
}

void GlyphAtlas::startAfresh() {
  texture_.pixels.assign(std::size_t{4} * kSide * kSide, 0);
  for (int row = 0; row < kSolidSide; ++row) std::fill_n(&texture_.pixels[4 * row * kSide], 4 * kSolidSide, 255);
  x_ = rowHeight_ = kSolidSide;
  y_ = 0;
  ++generation_;
}

std::optional<Frame> GlyphAtlas::add(const std::vector<std::uint8_t>& coverage, int width, int height) {
  // A fresh start leaves x at 4, so a picture of up to 2044 a side still fits beside the white
  // square after a wipe.
  if (std::max(width, height) > kSide - kSolidSide) return std::nullopt;
  if (x_ + width > kSide) {
    x_ = 0;
    y_ += std::exchange(rowHeight_, 0);
  }
  if (y_ + height > kSide) startAfresh();

  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      std::fill_n(&texture_.pixels[4 * ((y_ + row) * kSide + x_ + column)], 4, coverage[row * width + column]);
    }
  }
  const auto share = [](int pixels) { return static_cast<float>(pixels) / kSide; };
  const Frame frame{&texture_, {share(x_), share(y_), share(width), share(height)}, {width, height}};
  x_ += width;
  rowHeight_ = std::max(rowHeight_, height);
  ++texture_.version;
  return frame;
}

}  // namespace parlour
