#pragma once

#include <optional>

#include "engine/Frame.h"

namespace parlour {

// The one texture that all glyphs are drawn from. It fills row by row, and starts afresh when it is full.
class GlyphAtlas {
 public:
  GlyphAtlas();

  // Copies a picture of coverage values in. Its frame's size is in pixels. Nothing when it could never fit.
  std::optional<Frame> add(const std::vector<std::uint8_t>& coverage, int width, int height);
  // Rises whenever the atlas starts afresh, which voids all earlier frames.
  int generation() const { return generation_; }
  // Plain white, so that fills batch with text.
  const Frame& solid() const { return solid_; }

 private:
  void startAfresh();

  Texture texture_;
  Frame solid_;
  int generation_ = 0;
  int x_ = 0;
  int y_ = 0;
  int rowHeight_ = 0;
};

}  // namespace parlour
