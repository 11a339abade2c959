#include "engine/render/Bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Geometry.h"

namespace parlour {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr std::uint32_t kLargestSide = 8192;
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";

std::uint32_t bigEndianAt(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t byte = at; byte < at + 4; ++byte) value = value << 8 | static_cast<std::uint8_t>(bytes[byte]);
  return value;
}

// Whether the picture library may have these bytes. It takes whatever begins with the first four bytes of the PNG
// signature for a PNG, and its decoder prints its own complaint about one that is spoilt, past the log. So a PNG has to
// have its whole signature, and every chunk whole up to the end chunk or the end of the file.
bool isDecodable(std::string_view bytes) {
  if (!bytes.starts_with(kPngSignature.substr(0, 4))) return true;
  if (!bytes.starts_with(kPngSignature)) return false;
  constexpr std::size_t kFraming = 12;  // of a chunk: its length, type and check sum
  for (std::size_t at = kPngSignature.size(); at < bytes.size();) {
    if (bytes.size() - at < kFraming) return false;
    const std::uint32_t length = bigEndianAt(bytes, at);
    if (length > bytes.size() - at - kFraming) return false;
    if (bytes.substr(at + 4, 4) == "IEND") break;
    at += kFraming + length;
  }
  return true;
}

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

std::uint8_t* rowOf(const SDL_Surface& surface, int y) {
  return static_cast<std::uint8_t*>(surface.pixels) + static_cast<std::size_t>(surface.pitch) * y;
}

// Half as wide and high, each pixel the mean of the four that it stands for.
Bitmap halve(const SDL_Surface& surface) {
  Bitmap half{(surface.w + 1) / 2, (surface.h + 1) / 2, {}};
  half.pixels.resize(std::size_t{4} * half.width * half.height);
  std::uint8_t* out = half.pixels.data();
  for (int y = 0; y < half.height; ++y) {
    const std::uint8_t* top = rowOf(surface, 2 * y);
    const std::uint8_t* bottom = rowOf(surface, std::min(2 * y + 1, surface.h - 1));
    for (int x = 0; x < half.width; ++x, out += 4) {
      const int left = 8 * x, right = 4 * std::min(2 * x + 1, surface.w - 1);
      for (int channel = 0; channel < 4; ++channel) {
        const int sum = top[left + channel] + top[right + channel] + bottom[left + channel] + bottom[right + channel];
        out[channel] = static_cast<std::uint8_t>((sum + 2) / 4);
      }
    }
  }
  return half;
}

}  // namespace

std::optional<Bitmap> Bitmap::decode(const std::filesystem::path& file, bool halved) {
  // The library starts its decoders on first use, which is not safe from two threads at once.
  [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  std::ifstream stream(file, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(stream), {}};
  if (!stream || !isDecodable(bytes)) return std::nullopt;
  const Surface loaded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1),
                       SDL_FreeSurface);
  if (!loaded || static_cast<std::uint32_t>(std::max(loaded->w, loaded->h)) > kLargestSide) return std::nullopt;
  // A picture with transparency mostly comes in this order already.
  const bool inOrder = loaded->format->format == SDL_PIXELFORMAT_RGBA32;
  const Surface converted(inOrder ? nullptr : SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0),
                          SDL_FreeSurface);
  SDL_Surface* rgba = inOrder ? loaded.get() : converted.get();
  if (!rgba) return std::nullopt;

  for (int y = 0; y < rgba->h; ++y) {
    std::uint8_t* pixel = rowOf(*rgba, y);
    for (std::uint8_t* end = pixel + std::size_t{4} * rgba->w; pixel != end; pixel += 4) {
      const int alpha = pixel[3];
      if (alpha == 255) continue;
      for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * alpha + 127) / 255;
    }
  }
  if (halved) return halve(*rgba);
  Bitmap bitmap{rgba->w, rgba->h, {}};
  bitmap.pixels.reserve(std::size_t{4} * rgba->w * rgba->h);
  for (int y = 0; y < rgba->h; ++y)
    bitmap.pixels.insert(bitmap.pixels.end(), rowOf(*rgba, y), rowOf(*rgba, y) + 4 * rgba->w);
  return bitmap;
}

std::optional<std::pair<int, int>> Bitmap::measure(const std::filesystem::path& file) {
  constexpr int kWidthAt = 16, kHeightAt = 20;
  std::array<char, 24> header{};
  std::ifstream(file, std::ios::binary).read(header.data(), header.size());
  if (const std::string_view start(header.data(), header.size()); start.starts_with(kPngSignature)) {
    return sized(bigEndianAt(start, kWidthAt), bigEndianAt(start, kHeightAt));
  }
  std::ifstream jpeg(file, std::ios::binary);
  if (const auto size = measureJpeg(jpeg)) return size;
  const auto bitmap = decode(file);
  return bitmap ? std::optional(std::pair(bitmap->width, bitmap->height)) : std::nullopt;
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
