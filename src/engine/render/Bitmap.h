#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

namespace parlour {

// The pixels of a picture file, as premultiplied RGBA. Decoding is safe on any thread.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;

  // `halved`: at half the width and height, each pixel the mean of the four that it stands for.
  static std::optional<Bitmap> decode(const std::filesystem::path& file, bool halved = false);
  // Width and height; for a PNG or a JPEG without decoding it.
  static std::optional<std::pair<int, int>> measure(const std::filesystem::path& file);

  void makeGrey();
  // Makes every pixel wholly white or wholly clear.
  void makeMask(int alphaThreshold);
};

}  // namespace parlour
