/*
 * Times work and prints the figures, and compares a frame of the stage with a bare drawing of the
 * same quads. `ratio` times a step and a full frame, then passes the stage's draw list to
 * `drawBare`, which sends its batches to SDL on the same offscreen target. Textures and quad
 * indices are kept between frames, so later bare drawings mostly pay for the drawing itself.
 */
#include "bench/Bench.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>

#include "engine/Stage.h"
#include "engine/render/Bitmap.h"

namespace parlour::test {

void report(std::string_view name, double value) {
  fmt::print("{} {:.4g}\n", name, value);
  std::fflush(stdout);
}

double secondsOf(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Takes a copy because it sorts. An even count gives the upper of the two middle values: 1, 2, 3,
// 4 gives 3. An empty list throws from `at`.
double median(std::vector<double> values) {
  std::ranges::sort(values);
  return values.at(values.size() / 2);
}

void reportSpread(std::string_view name, const std::vector<double>& values) {
  report(name, median(values));
  report(fmt::format("{}_min", name), std::ranges::min(values));
  report(fmt::format("{}_max", name), std::ranges::max(values));
}

// The body runs before the members are destroyed, so the SDL renderer that owns these textures
// still exists.
FrameMeter::~FrameMeter() {
  for (const auto& [source, texture] : textures_) SDL_DestroyTexture(texture);
}

void FrameMeter::drawFrame() {
  renderer_.invalidate();
  renderer_.render(stage());
  // Reading a pixel back makes SDL finish the queued drawing, so that its cost falls inside the
  // timing.
  offscreen_.pixel(0, 0);
}

double FrameMeter::ratio(const std::function<void()>& step, int frames) {
  std::vector<double> ratios;
  for (int frame = 0; frame < frames; ++frame) {
    const double whole = secondsOf([&] {
      step();
      drawFrame();
    });
    drawCalls_ = std::max(drawCalls_, renderer_.statistics().drawCalls);
    const DrawList& list = stage().draw();
    // The first bare drawing also makes the textures and indices, which lowers that frame's ratio;
    // the median over several frames plays this down.
    ratios.push_back(whole / secondsOf([&] { drawBare(list); }));
  }
  return median(ratios);
}

void FrameMeter::drawBare(const DrawList& list) {
  SDL_Renderer* target = offscreen_.target();
  SDL_RenderSetClipRect(target, nullptr);
  SDL_RenderClear(target);
  for (const DrawList::Batch& batch : list.batches()) {
    if (batch.vertices.empty()) continue;
    const int corners = static_cast<int>(batch.vertices.size());
    // Six indices serve four corners, and the list only grows. With 12 indices there are two
    // quads, so the next starts at corner 8; a batch of 16 corners adds those at 8 and 12.
    for (int first = static_cast<int>(indices_.size()) / 6 * 4; first < corners; first += 4) {
      for (const int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + corner);
    }
    SDL_RenderGeometry(target, textureOf(*batch.source.texture),
                       reinterpret_cast<const SDL_Vertex*>(batch.vertices.data()), corners, indices_.data(),
                       corners / 4 * 6);
  }
  SDL_RenderPresent(target);
  offscreen_.pixel(0, 0);
}

SDL_Texture* FrameMeter::textureOf(const Texture& texture) {
  // A reference to the map's slot, null on first use, so the assignment below also stores the
  // texture. The key is the address, so the Texture must stay where it is while the meter lives.
  SDL_Texture*& made = textures_[&texture];
  if (made) return made;
  made = SDL_CreateTexture(offscreen_.target(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture.width,
                           texture.height);
  const auto pixels = texture.pixels.empty() ? Bitmap::decode(texture.file).value().pixels : texture.pixels;
  SDL_UpdateTexture(made, nullptr, pixels.data(), texture.width * 4);
  SDL_SetTextureScaleMode(made, SDL_ScaleModeLinear);
  // The source factor of one means that the colours are already multiplied by their alpha.
  SDL_SetTextureBlendMode(made, SDL_ComposeCustomBlendMode(
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD));
  return made;
}

}  // namespace parlour::test
