#include "support/Offscreen.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace parlour::test {
namespace {

// The driver stays loaded to the end: unloading it would orphan its own memory, which the leak check then reports.
bool startVideo() {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  return SDL_WasInit(SDL_INIT_VIDEO) || (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GL_LoadLibrary(nullptr) == 0);
}

}  // namespace

Offscreen::Offscreen(Size pixels) {
  if (startVideo()) {
    window_ = SDL_CreateWindow("", 0, 0, static_cast<int>(pixels.width), static_cast<int>(pixels.height), 0);
  }
  if (window_) target_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
  if (!target_) throw std::runtime_error(std::string("no offscreen drawing: ") + SDL_GetError());
}

Offscreen::~Offscreen() {
  SDL_DestroyRenderer(target_);
  SDL_DestroyWindow(window_);
}

Color Offscreen::pixel(int x, int y) const {
  Color color;
  const SDL_Rect place{x, y, 1, 1};
  SDL_RenderReadPixels(target_, &place, SDL_PIXELFORMAT_RGBA32, &color, sizeof color);
  color.a = 255;
  return color;
}

}  // namespace parlour::test

// The leak check at exit crashes on the thread-local storage of an OpenGL driver that has been unloaded.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer asks for its options by this name.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
