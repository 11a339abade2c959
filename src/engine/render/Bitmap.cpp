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

std::optional<std::pair<int, int>> sized(std::uint32_t width, std::uint32_t height) {
  if (width == 0 || height == 0 || std::max(width, height) > kLargestSide) return std::nullopt;
  return std::pair(static_cast<int>(width), static_cast<int>(height));
}

// A JPEG gives its size in the header of its frame, after any number of other segments.
std::optional<std::pair<int, int>> measureJpeg(std::istream& file) {
  const auto twoBytes = [&] {
    const int high = file.get();
    return static_cast<std::uint32_t>(high << 8 | file.get());
  };
  if (twoBytes() != 0xFFD8) return std::nullopt;
  while (file) {
    if (file.get() != 0xFF) return std::nullopt;
    int marker = file.get();
    while (marker == 0xFF) marker = file.get();
    const bool standalone = marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
    if (standalone) continue;
    const std::uint32_t length = twoBytes();
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      file.get();
      const std::uint32_t height = twoBytes();
      const std::uint32_t width = twoBytes();
      return file ? sized(width, height) : std::nullopt;
    }
    if (marker < 0 || marker == 0xDA || length < 2) return std::nullopt;
    file.ignore(length - 2);
  }
  return std::nullopt;
}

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
  if (std::string_view(header.data(), header.size()).starts_with(kPngSignature)) {
    const auto side = [&](int at) {
      std::uint32_t value = 0;
      for (int byte = at; byte < at + 4; ++byte) value = value << 8 | static_cast<std::uint8_t>(header[byte]);
      return value;
    };
    return sized(side(kWidthAt), side(kHeightAt));
  }
  std::ifstream jpeg(file, std::ios::binary);
  if (const auto size = measureJpeg(jpeg)) return size;
  const auto bitmap = decode(file);
  return bitmap ? std::optional(std::pair(bitmap->width, bitmap->height)) : std::nullopt;
}

void Bitmap::halve() {
  const int halfWidth = (width + 1) / 2, halfHeight = (height + 1) / 2;
  std::vector<std::uint8_t> half(std::size_t{4} * halfWidth * halfHeight);
  const auto at = [this](int x, int y) { return &pixels[(std::size_t{4} * width * y) + (4 * x)]; };
  for (int y = 0; y < halfHeight; ++y) {
    std::uint8_t* out = &half[std::size_t{4} * halfWidth * y];
    for (int x = 0; x < halfWidth; ++x, out += 4) {
      const int left = 2 * x, right = std::min(2 * x + 1, width - 1);
      const int top = 2 * y, bottom = std::min(2 * y + 1, height - 1);
      for (int channel = 0; channel < 4; ++channel) {
        const int sum =
            at(left, top)[channel] + at(right, top)[channel] + at(left, bottom)[channel] + at(right, bottom)[channel];
        out[channel] = static_cast<std::uint8_t>((sum + 2) / 4);
      }
    }
  }
  pixels = std::move(half);
  width = halfWidth;
  height = halfHeight;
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
