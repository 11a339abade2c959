#pragma once

#include <SDL.h>

#include <memory>

#include "engine/Stage.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/TextField.h"
#include "host/desktop/Options.h"

namespace parlour::host {

// The resizable window that shows a stage. The left mouse button is the finger, the wheel scrolls, and the keyboard,
// with its input method, goes to the text field that has the focus.
class Window {
 public:
  // Throws when there is no display to open it on. The stage can be built on at once; its pictures are decoded from
  // then on, and drawn once `makeRenderer` has made what draws them, which takes a while.
  Window(Stage& stage, WindowSize size);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  void makeRenderer();
  // Hands the waiting input to the stage; false once the user has asked to quit.
  bool handleEvents();
  void draw();

 private:
  struct Video {
    Video();
    ~Video() { SDL_Quit(); }
  };

  void onWindowEvent(const SDL_WindowEvent& event);
  void onButton(const SDL_MouseButtonEvent& event);
  void onKey(TextField& field, const SDL_Keysym& key);
  void onKeyboardEvent(TextField& field, const SDL_Event& event);
  void fitStage();
  void followFocus();

  // Mouse positions count in the window's own units, which on a dense display are larger than pixels.
  Vec2 toStage(int x, int y) const;

  Stage& stage_;
  Video video_;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_;
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> target_;
  Renderer renderer_;
  float pixelsPerUnit_ = 1;
  Vec2 pointer_;
  Handle<TextField> typingInto_;
  bool composing_ = false;
};

}  // namespace parlour::host
