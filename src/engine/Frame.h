#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"

namespace parlour {

// A picture as the renderer gets it: a file that it decodes when needed, or pixels that the engine keeps up.
struct Texture {
  std::filesystem::path file;
  int width = 0;
  int height = 0;
  // Premultiplied RGBA, for a texture without a file, and a number that rises with each change to them.
  std::vector<std::uint8_t> pixels;
  std::uint64_t version = 0;
  // Pixels of the file to a point of the screen. The renderer keeps fewer when the screen shows no more.
  float density = 1;
};

// A named part of a texture.
struct Frame {
  const Texture* texture = nullptr;
  // In shares of the texture, from its top left.
  Rect uv;
  Size size;
  // The borders that keep their size when the frame is stretched.
  std::optional<Insets> slice;
  // The name that the resources know it by, which lives as long as they do. Empty for a frame made elsewhere.
  std::string_view name;
};

// A picture looked up by name once, to be shown again and again without another look-up. The frame is null when there
// is no such picture, and otherwise the one that the resources give for the name.
struct FrameHandle {
  const Frame* frame = nullptr;
  std::string_view name;
};

}  // namespace parlour
