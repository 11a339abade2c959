#include "engine/render/Bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <memory>
#include <string_view>

#include "engine/Geometry.h"

namespace parlour {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr std::uint32_t kLargestSide = 8192;

}  // namespace

std::optional<Bitmap> Bitmap::decode(const std::filesystem::path& file) {
  // The library starts its decoders on first use, which is not safe from two threads at once.
  [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  const Surface loaded(IMG_Load(file.c_str()), SDL_FreeSurface);
  if (!loaded || static_cast<std::uint32_t>(std::max(loaded->w, loaded->h)) > kLargestSide) return std::nullopt;
  const Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!rgba) return std::nullopt;

  const auto* first = static_cast<const std::uint8_t*>(rgba->pixels);
  Bitmap bitmap{rgba->w, rgba->h, {first, first + std::size_t{4} * rgba->w * rgba->h}};
  for (std::uint8_t *pixel = bitmap.pixels.data(), *end = pixel + bitmap.pixels.size(); pixel != end; pixel += 4) {
    const int alpha = pixel[3];
    if (alpha == 255) continue;
    for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * alpha + 127) / 255;
  }
  return bitmap;
}

std::optional<std::pair<int, int>> Bitmap::measure(const std::filesystem::path& file) {
  constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
  constexpr int kWidthAt = 16, kHeightAt = 20;
  std::array<char, 24> header{};
  std::ifstream(file, std::ios::binary).read(header.data(), header.size());
  if (!std::string_view(header.data(), header.size()).starts_with(kPngSignature)) {
    const auto bitmap = decode(file);
    return bitmap ? std::optional(std::pair(bitmap->width, bitmap->height)) : std::nullopt;
  }
  const auto side = [&](int at) {
    std::uint32_t value = 0;
    for (int byte = at; byte < at + 4; ++byte) value = value << 8 | static_cast<std::uint8_t>(header[byte]);
    return value <= kLargestSide ? static_cast<int>(value) : 0;
  };
  if (side(kWidthAt) == 0 || side(kHeightAt) == 0) return std::nullopt;
  return std::pair(side(kWidthAt), side(kHeightAt));
}

void Bitmap::makeGrey() {
  for (std::size_t at = 0; at < pixels.size(); at += 4) {
    std::fill_n(&pixels[at], 3, Color{pixels[at], pixels[at + 1], pixels[at + 2]}.greyed().r);
  }
}

void Bitmap::makeMask(int alphaThreshold) {
  for (std::size_t at = 0; at < pixels.size(); at += 4) {
    std::fill_n(&pixels[at], 4, pixels[at + 3] > alphaThreshold ? 255 : 0);
  }
}

}  // namespace parlour
