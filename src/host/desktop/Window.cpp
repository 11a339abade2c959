/*
 * Opens an SDL window and translates between it and the stage. Events come in through
 * handleEvents, which turns mouse positions into stage coordinates with the scale that fitStage
 * last worked out, and sends keys and text to the focused field. followFocus keeps SDL's text
 * input in step with that field. Pictures go out through draw, which has a target to draw on only
 * after makeRenderer; the callback set in the constructor has them decoded ahead of that.
 */
#include "host/desktop/Window.h"

#include <map>
#include <stdexcept>

namespace parlour::host {

namespace {

constexpr const char* kTitle = "Parlour";

template <class T>
T* required(T* made) {
  if (made == nullptr) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
  return made;
}

std::string clipboardText() {
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

}  // namespace

Window::Video::Video() {
  // Left to itself SDL would fall back on a driver that shows nothing.
  if (SDL_getenv("DISPLAY") == nullptr && SDL_getenv("WAYLAND_DISPLAY") == nullptr &&
      SDL_getenv("SDL_VIDEODRIVER") == nullptr) {
    throw std::runtime_error("there is no display to open the window on");
  }
  // Set ahead of SDL_Init, since the video system reads hints such as the screen saver's while it
  // starts.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(std::string("no display: ") + SDL_GetError());
}

Window::Window(Stage& stage, WindowSize size)
    : stage_(stage),
      window_(required(SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI)),
              SDL_DestroyWindow),
      target_(nullptr, SDL_DestroyRenderer) {
  SDL_SetWindowMinimumSize(window_.get(), WindowSize::kSmallestSide, WindowSize::kSmallestSide);
  // SDL may switch text input on when video starts; followFocus turns it on again once a field has
  // the focus.
  SDL_StopTextInput();
  stage_.setFrameSize({size.width, size.height});
  fitStage();
  // The first frame of a screen then waits for the slowest of its pictures from when the screen was built.
  stage_.resources().onRead([this](const Texture& texture) { renderer_.decodeAhead(stage_, texture); });
}

// The callback holds this window and the stage outlives it, so it must be gone before the renderer
// is destroyed.
Window::~Window() { stage_.resources().onRead({}); }

void Window::makeRenderer() {
  target_.reset(required(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC)));
  renderer_.attach(target_.get());
  fitStage();
}

bool Window::handleEvents() {
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
    switch (event.type) {
      case SDL_QUIT: return false;
      case SDL_WINDOWEVENT: onWindowEvent(event.window); break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: onButton(event.button); break;
      case SDL_MOUSEMOTION:
        pointer_ = toStage(event.motion.x, event.motion.y);
        if (stage_.touches().pressed()) stage_.touches().move(pointer_);
        break;
      case SDL_MOUSEWHEEL: stage_.touches().wheel(pointer_, event.wheel.preciseY - event.wheel.preciseX); break;
      default:
        if (TextField* field = stage_.focusedField()) onKeyboardEvent(*field, event);
    }
    // Done after each event, because a click may move the focus and the next key in the queue
    // belongs to the new field.
    followFocus();
  }
  // The focus can also change between calls, with no event at all.
  followFocus();
  return true;
}

void Window::draw() {
  if ((SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) == 0) renderer_.render(stage_);
}

void Window::onWindowEvent(const SDL_WindowEvent& event) {
  if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED) fitStage();
  // The button may be let go over another window, so the touch is cancelled rather than left
  // pressed.
  if (event.event == SDL_WINDOWEVENT_FOCUS_LOST && stage_.touches().pressed()) stage_.touches().cancel();
  renderer_.invalidate();
}

void Window::onButton(const SDL_MouseButtonEvent& event) {
  if (event.button != SDL_BUTTON_LEFT) return;
  pointer_ = toStage(event.x, event.y);
  // A release whose press was cancelled by losing the focus is ignored.
  if (event.state == SDL_PRESSED) {
    stage_.touches().press(pointer_);
  } else if (stage_.touches().pressed()) {
    stage_.touches().release(pointer_);
  }
}

void Window::onKeyboardEvent(TextField& field, const SDL_Event& event) {
  if (event.type == SDL_TEXTEDITING) {
    composing_ = event.edit.text[0] != '\0';
    field.compose(event.edit.text);
  } else if (event.type == SDL_TEXTINPUT) {
    composing_ = false;
    field.insert(event.text.text);
  } else if (event.type == SDL_KEYDOWN && !composing_) {  // while it composes, the keys are the input method's
    onKey(field, event.key.keysym);
  }
}

// Plain characters are not handled here; they arrive as SDL_TEXTINPUT.
void Window::onKey(TextField& field, const SDL_Keysym& key) {
  static const std::map<SDL_Keycode, EditKey> kEditKeys{
      {SDLK_BACKSPACE, EditKey::Backspace}, {SDLK_DELETE, EditKey::Delete},  {SDLK_LEFT, EditKey::Left},
      {SDLK_RIGHT, EditKey::Right},         {SDLK_HOME, EditKey::Home},      {SDLK_END, EditKey::End},
      {SDLK_RETURN, EditKey::Enter},        {SDLK_KP_ENTER, EditKey::Enter}, {SDLK_ESCAPE, EditKey::Escape}};
  const bool paste =
      (key.sym == SDLK_v && (key.mod & KMOD_CTRL) != 0) || (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT) != 0);
  if (paste) {
    field.insert(clipboardText());
  } else if (const auto edit = kEditKeys.find(key.sym); edit != kEditKeys.end()) {
    field.press(edit->second);
  }
}

void Window::fitStage() {
  int units = 0;
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_.get(), &units, nullptr);
  if (target_) {
    SDL_GetRendererOutputSize(target_.get(), &width, &height);
  } else {
    SDL_GetWindowSizeInPixels(window_.get(), &width, &height);
  }
  // Without a usable size the last scale stays, and nothing is divided by zero.
  if (units <= 0 || width <= 0 || height <= 0) return;
  // A window 1334 units wide with 2668 pixels gives 2, so a mouse at x 100 is at pixel 200.
  pixelsPerUnit_ = static_cast<float>(width) / static_cast<float>(units);
  stage_.stretchOnto({width, height});
}

void Window::followFocus() {
  TextField* field = stage_.focusedField();
  // With no field in either place SDL may still be taking text, and then it has to be switched
  // off.
  if (typingInto_ == field && (field != nullptr) == (SDL_IsTextInputActive() == SDL_TRUE)) return;
  typingInto_ = field;
  // A half-finished composition belonged to the old field; left set, this would swallow the new
  // field's keys.
  composing_ = false;
  SDL_StopTextInput();
  if (field == nullptr) return;

  // The input method shows its candidates below this line.
  const Vec2 corner = stage_.toFrame(field->toWorld({0, 0})) / pixelsPerUnit_;
  const SDL_Rect line{static_cast<int>(corner.x), static_cast<int>(corner.y), 1, 1};
  SDL_StartTextInput();
  SDL_SetTextInputRect(&line);
}

Vec2 Window::toStage(int x, int y) const { return stage_.fromFrame(Vec2(x, y) * pixelsPerUnit_); }

}  // namespace parlour::host
