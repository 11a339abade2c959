/*
 * Edits one text at a caret that counts decoded characters, not bytes. The host's input arrives
 * through `insert`, `compose` and `press`; changes to the text pass through `replaceText`, which
 * reports them, while unfinished input stays apart in `unfinished_` and is only shown. `layOut`
 * moves the caret to the end, `showText` leaves it. Drawing shifts the text to keep the caret in
 * view while editing.
 */
#include "engine/widgets/TextField.h"

#include <algorithm>

#include "engine/Stage.h"
#include "engine/Utf8.h"
#include "engine/render/DrawList.h"

namespace parlour {
namespace {

constexpr float kPadding = 14;
constexpr float kCaretWidth = 2;
constexpr double kBlinkSeconds = 1;

}  // namespace

TextField::TextField(Size size, std::string_view background) : background_(frameOrNone(background)) {
  Label::setSize(size);
  setTouchEnabled(true);
  setStyle({});
}

void TextField::setStyle(TextStyle style) {
  style_ = std::move(style);
  TextField::layOut();
}

void TextField::setFontSize(float size) {
  style_.fontSize = size;
  layOut();
}

void TextField::setPlaceholder(std::string_view placeholder) {
  placeholder_ = placeholder;
  layOut();
}

void TextField::setPassword(bool password) {
  password_ = password;
  layOut();
}

void TextField::setMultiline(bool multiline) {
  multiline_ = multiline;
  layOut();
}

void TextField::setSize(Size size) {
  Label::setSize(size);
  layOut();
}

std::string TextField::displayedText() const {
  std::u32string shown = decodeUtf8(text());
  // The unfinished text is shown at the caret without entering `text()`. Inserting past the end
  // would throw, hence the `min`.
  shown.insert(std::min(caret_, shown.size()), unfinished_);
  // The stars cover the unfinished text too, but not the placeholder, which is chosen afterwards.
  if (password_) shown.assign(shown.size(), U'*');
  return shown.empty() ? placeholder_ : encodeUtf8(shown);
}

void TextField::layOut() {
  caret_ = decodeUtf8(text()).size();
  showText();
}

void TextField::showText() {
  style_.verticalAlign = multiline_ ? VerticalAlign::Top : VerticalAlign::Center;
  block_.layOut(TextField::displayedText(), style_, multiline_ ? textArea().width : 0);
}

void TextField::setEditing(bool editing) {
  editing_ = editing;
  // Unfinished input is dropped both when editing begins and when it ends.
  unfinished_.clear();
  layOut();
  onEdit_(editing ? EditEvent::Began : EditEvent::Ended);
}

void TextField::react(TouchPhase phase, const Touch&) {
  if (phase == TouchPhase::Ended) stage().focus(this);
}

void TextField::insert(std::string_view typed) {
  std::u32string added = decodeUtf8(typed);
  std::erase_if(added, [this](char32_t character) {
    // This test comes first, so a numeric field refuses line breaks even when it is multiline.
    if (numeric_) return character < U'0' || character > U'9';
    return character < U' ' && !(multiline_ && character == U'\n');
  });
  std::u32string characters = decodeUtf8(text());
  // Cuts the typed text to the room left: with a limit of 10 and 8 characters present, 5 typed
  // ones become 2. A text that `setText` made longer than the limit leaves room for none, and is
  // not shortened.
  if (maxLength_ > 0) added.resize(std::clamp(maxLength_ - std::ssize(characters), {}, std::ssize(added)));
  unfinished_.clear();
  // The display still needs renewing, as unfinished text may just have been cleared, but no change
  // is reported.
  if (added.empty()) return showText();
  replaceText(characters.insert(caret_, added), caret_ + added.size());
}

void TextField::compose(std::string_view unfinished) {
  unfinished_ = decodeUtf8(unfinished);
  showText();
}

void TextField::press(EditKey key) {
  // The input method has the keys while it is composing.
  if (!unfinished_.empty()) return;
  const std::size_t length = decodeUtf8(text()).size();
  switch (key) {
    // At the start `caret_ - 1` wraps to the largest value, which `erase` ignores as past the end.
    // Delete at the end is ignored likewise.
    case EditKey::Backspace: return erase(caret_ - 1);
    case EditKey::Delete: return erase(caret_);
    case EditKey::Left: caret_ -= caret_ > 0; return;
    case EditKey::Right: caret_ += caret_ < length; return;
    case EditKey::Home: caret_ = 0; return;
    case EditKey::End: caret_ = length; return;
    case EditKey::Escape: return stage().focus(nullptr);
    case EditKey::Enter:
      if (multiline_) return insert("\n");
      stage().focus(nullptr);
      // Handlers that run as the focus goes may remove the field, so it is asked whether it still
      // lives.
      if (alive()) onEdit_(EditEvent::Return);
  }
}

void TextField::erase(std::size_t index) {
  std::u32string characters = decodeUtf8(text());
  if (index < characters.size()) replaceText(characters.erase(index, 1), index);
}

void TextField::replaceText(const std::u32string& characters, std::size_t caret) {
  setText(encodeUtf8(characters));
  // Set after `setText`, because a layout puts the caret at the end. The handler then finds both
  // text and caret up to date.
  caret_ = caret;
  onEdit_(EditEvent::Changed);
}

Rect TextField::textArea() const {
  const float sides = background_ ? kPadding : 0;
  const float ends = multiline_ ? sides : 0;
  // With a background, a 200 by 100 box gives {14, 0, 172, 100}, or {14, 14, 172, 72} when
  // multiline.
  return {sides, ends, width() - 2 * sides, height() - 2 * ends};
}

Rect TextField::scrolledToCaret(Rect area) const {
  const Vec2 caret = block_.caretAt(caret_ + unfinished_.size(), area, style_);
  // The shift is zero while the caret fits. In an area from 14 to 186, a caret at 230 is brought
  // to 184, so the text moves by -46. The inner `max` keeps the upper bound from falling below the
  // lower one in a very narrow box.
  const Vec2 shift{std::clamp(caret.x, area.x, std::max(area.right() - kCaretWidth, area.x)) - caret.x,
                   multiline_ ? std::max(area.y - caret.y, 0.f) : 0};
  return {area.x + shift.x, area.y + shift.y, area.width, area.height};
}

void TextField::draw(DrawList& list, const Brush& brush) {
  if (background_) list.stretched(brush, *background_, bounds());
  const Rect area = editing_ ? scrolledToCaret(textArea()) : textArea();
  TextStyle ink = style_;
  // The same condition under which `displayedText` falls back to the placeholder. The copy leaves
  // `style_` for the caret's colour.
  if (text().empty() && unfinished_.empty()) ink.color = placeholderColor_;

  // Clips to the unshifted area, so that scrolled text stays off the padding.
  list.pushClip(brush.transform.bounds(textArea()));
  block_.draw(list, brush, area, ink);
  // The caret shows in the first half of each blink: at 3.2 seconds it is drawn, at 3.7 it is not.
  if (editing_ && std::fmod(stage().scheduler().now(), kBlinkSeconds) < kBlinkSeconds / 2) {
    const Vec2 caret = block_.caretAt(caret_ + unfinished_.size(), area, style_);
    list.fill(brush, {caret.x, caret.y, kCaretWidth, style_.fontSize}, style_.color);
  }
  list.popClip();
}

}  // namespace parlour
