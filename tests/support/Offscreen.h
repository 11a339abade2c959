#pragma once

#include "engine/Geometry.h"

struct SDL_Renderer;
struct SDL_Window;

namespace parlour::test {

// An OpenGL drawing target that needs no display.
class Offscreen {
 public:
  // Throws when the machine cannot provide one.
  explicit Offscreen(Size pixels);
  Offscreen(const Offscreen&) = delete;
  Offscreen& operator=(const Offscreen&) = delete;
  ~Offscreen();

  SDL_Renderer* target() const { return target_; }
  // Waits until everything submitted has been drawn. Counted from the top left.
  Color pixel(int x, int y) const;

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* target_ = nullptr;
};

}  // namespace parlour::test
