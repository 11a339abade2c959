#pragma once

#include <filesystem>
#include <memory>

struct SDL_Renderer;

namespace parlour {

class Stage;
struct Texture;

// Puts a stage's draw list on the screen. It alone talks to SDL's drawing, and it serves one stage for its whole life.
class Renderer {
 public:
  struct Statistics {
    int framesSubmitted = 0;
    // Of the last submitted frame.
    int drawCalls = 0;
    int quads = 0;
  };

  // The target stays the caller's and must outlive the renderer. It may come later, by `attach`: until then the
  // renderer only decodes ahead, so that the pictures of a first screen are decoded while the target is being made.
  explicit Renderer(SDL_Renderer* target = nullptr);
  ~Renderer();

  void attach(SDL_Renderer* target);

  // Draws the stage, serves its screen captures and presents the frame. When the picture would be the same as the last
  // one, nothing is submitted and the result is false.
  bool render(Stage& stage);
  // Starts decoding a picture of the stage before it is drawn.
  void decodeAhead(const Stage& stage, const Texture& texture);
  // Makes the next frame draw even if nothing changed, as after the window was uncovered.
  void invalidate();
  // Draws the stage into a picture file.
  bool savePicture(Stage& stage, const std::filesystem::path& file);

  const Statistics& statistics() const;

 private:
  class Device;
  std::unique_ptr<Device> device_;
};

}  // namespace parlour
