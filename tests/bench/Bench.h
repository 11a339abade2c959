#pragma once

#include <functional>
#include <map>

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "support/Offscreen.h"

struct SDL_Texture;

namespace parlour::test {

inline constexpr float kStep = 1.f / 60;

// Prints one figure.
void report(std::string_view name, double value);
double secondsOf(const std::function<void()>& work);
double median(std::vector<double> values);
// Prints the median of the values, and their least and greatest as `name_min` and `name_max`.
void reportSpread(std::string_view name, const std::vector<double>& values);
// Heap allocations made so far by the calling thread.
std::uint64_t allocationsSoFar();

// Draws the current stage without a display, and sets its frames against the least that drawing them could cost: the
// same quads, ready made, handed straight to SDL.
class FrameMeter {
 public:
  FrameMeter() = default;
  FrameMeter(const FrameMeter&) = delete;
  FrameMeter& operator=(const FrameMeter&) = delete;
  ~FrameMeter();

  // `step` moves the stage on by one frame. The two are timed in turn, until the pixels are there.
  double ratio(const std::function<void()>& step, int frames);
  // A whole frame, drawn even if nothing has changed.
  void drawFrame();
  // The most of any frame that `ratio` has drawn.
  int drawCalls() const { return drawCalls_; }
  Renderer& renderer() { return renderer_; }

 private:
  void drawBare(const DrawList& list);
  SDL_Texture* textureOf(const Texture& texture);

  Offscreen offscreen_{{1334, 750}};
  Renderer renderer_{offscreen_.target()};
  std::map<const Texture*, SDL_Texture*> textures_;
  std::vector<int> indices_;
  int drawCalls_ = 0;
};

// With this argument the program is the client, up to its first frame.
inline constexpr const char* kFirstFrameOption = "--first-frame";
void drawFirstFrame();

void benchStart();
void benchSprites();
void benchLobby();
void benchMahjong();
void benchDouDiZhu();
void benchFishing();
void benchIdle();
void benchOpening();
void benchMemory();
void benchGrowth();

}  // namespace parlour::test
