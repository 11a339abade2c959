/*
 * Supplies a palette, default label settings and small factories for widgets. A caller fills a
 * `LabelParams` and passes it to `newTTFLabel`, or uses `newText` for the short form; both return
 * a `unique_ptr`, so the caller owns the widget until it hands it on.
 */
#pragma once

// Widgets in the application's default font, for what is built in code. Add them with `addChild`.

#include <memory>
#include <string>
#include <string_view>

#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Text.h"

namespace parlour {

namespace GameColor {
inline constexpr Color WHITE = kWhite, DEFAULT = WHITE, BLACK = kBlack;
inline constexpr Color ORANGE = Color::hex(0xe8961e), BROWN = Color::hex(0x6b3410), RED = Color::hex(0xc0261f);
inline constexpr Color GREEN = Color::hex(0x1f8a70), YELLOW = Color::hex(0xffe08a), PURPLE = Color::hex(0x7b4fb3);
// DARK_GRAY is the same colour as GRAY, so the two cannot be told apart on screen.
inline constexpr Color BLUE = Color::hex(0x2a6fc2), GRAY = Color::hex(0x8c8c8c), DARK_GRAY = GRAY;
}  // namespace GameColor

namespace ui {

inline constexpr const char* DEFAULT_FONT_NAME = "font/fzzyjt.TTF";
inline constexpr float DEFAULT_FONT_SIZE = 24;

// An aggregate meant for designated initializers: name just the members that differ, in the order
// declared here, as C++20 demands.
struct LabelParams {
  std::string text;
  std::string font = DEFAULT_FONT_NAME;
  float size = DEFAULT_FONT_SIZE;
  Color color = GameColor::DEFAULT;
  Align align = Align::Left;
  VerticalAlign valign = VerticalAlign::Center;
  Size dimensions;  // none: as large as the text
  Vec2 anchor{0, 0.5};
  Vec2 position;
};

std::unique_ptr<Text> newTTFLabel(const LabelParams& params);
std::unique_ptr<Text> newText(std::string text = {}, std::string font = DEFAULT_FONT_NAME,
                              float size = DEFAULT_FONT_SIZE);

inline std::unique_ptr<Panel> newLayout() { return std::make_unique<Panel>(); }

inline std::unique_ptr<Sprite> newImage(std::string_view image) { return std::make_unique<Sprite>(image); }

}  // namespace ui
}  // namespace parlour
