/*
 * Draws a button's picture and title according to its state. The brush for the whole tree is
 * changed first, greyed or sunken only where no picture stands for that state; the picture is then
 * chosen and the title drawn over it.
 */
#include "engine/widgets/Button.h"

namespace parlour {
namespace {

constexpr float kSunkenScale = 0.96f;
constexpr Color kSunkenShade{215, 215, 215};

}  // namespace

Button::Button(std::string_view image) : Sprite(image) { setTouchEnabled(true); }

void Button::setPressedImage(std::string_view image) { pressed_ = frameOrNone(image); }
void Button::setDisabledImage(std::string_view image) { disabled_ = frameOrNone(image); }

void Button::setTitle(std::string_view title) {
  title_ = title;
  setTitleStyle(titleStyle_);
}

void Button::setTitleStyle(TextStyle style) {
  titleStyle_ = std::move(style);
  // The title is drawn into the button's full bounds, so the caller's alignment is overridden to
  // keep it in the middle.
  titleStyle_.align = Align::Center;
  titleStyle_.verticalAlign = VerticalAlign::Center;
  titleBlock_.layOut(title_, titleStyle_);
}

void Button::drawTree(DrawList& list, const Brush& inherited) {
  Brush brush = inherited;
  if (!bright_ && !disabled_) brush.grey = true;
  if (highlighted() && !pressed_) {
    // Shifting to the middle and back makes the button shrink around its centre: one 100 wide
    // draws in by 2 at either side.
    const Vec2 middle = size().center();
    brush.transform = brush.transform.translated(middle).scaled({kSunkenScale, kSunkenScale}).translated(-middle);
    brush.color = brush.color * kSunkenShade;
  }
  Sprite::drawTree(list, brush);
}

void Button::draw(DrawList& list, const Brush& brush) {
  // Not being bright wins over being pressed, and a state without a picture falls back to the
  // normal one.
  const Frame* state = !bright_ ? disabled_ : highlighted() ? pressed_ : nullptr;
  drawFrame(list, brush, state ? state : frame());
  titleBlock_.draw(list, brush, bounds(), titleStyle_);
}

}  // namespace parlour
