#pragma once

#include "engine/Frame.h"
#include "engine/text/TextBlock.h"
#include "engine/widgets/Label.h"

namespace parlour {

enum class EditEvent { Began, Changed, Ended, Return };
enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter, Escape };

// A box that takes the keyboard when tapped, and gives it up when the finger lands elsewhere.
class TextField : public Label {
 public:
  explicit TextField(Size size = {}, std::string_view background = {});

  const TextStyle& style() const { return style_; }
  void setStyle(TextStyle style);
  void setTextColor(Color color) { style_.color = color; }
  void setFontSize(float size);
  const std::string& placeholder() const { return placeholder_; }
  void setPlaceholder(std::string_view placeholder);
  void setPlaceholderColor(Color color) { placeholderColor_ = color; }
  // In characters; 0 is no limit. It limits typing, not `setText`.
  void setMaxLength(int characters) { maxLength_ = characters; }
  void setPassword(bool password);
  void setMultiline(bool multiline);
  // Takes digits only, as a phone's number pad would.
  void setNumeric(bool numeric) { numeric_ = numeric; }
  void setSize(Size size) override;
  std::string displayedText() const override;

  // Reports the user's editing only, never `setText`.
  void onEdit(std::function<void(EditEvent)> handler) { onEdit_ = std::move(handler); }

  // The keyboard, for the host: typed or pasted text, the input method's unfinished text, and the editing keys.
  void insert(std::string_view typed);
  void compose(std::string_view unfinished);
  void press(EditKey key);
  bool editing() const { return editing_; }

 protected:
  std::unique_ptr<Node> copy() const override { return std::make_unique<TextField>(*this); }
  void draw(DrawList& list, const Brush& brush) override;
  void react(TouchPhase phase, const Touch& touch) override;
  void layOut() override;

 private:
  friend class Stage;

  void setEditing(bool editing);
  void showText();
  void replaceText(const std::u32string& characters, std::size_t caret);
  void erase(std::size_t index);
  Rect textArea() const;
  Rect scrolledToCaret(Rect area) const;

  const Frame* background_ = nullptr;
  TextStyle style_;
  TextBlock block_;
  std::string placeholder_;
  Color placeholderColor_{150, 150, 150};
  std::u32string unfinished_;
  std::size_t caret_ = 0;
  int maxLength_ = 0;
  bool password_ = false;
  bool multiline_ = false;
  bool numeric_ = false;
  bool editing_ = false;
  Callback<EditEvent> onEdit_;
};

using EditBox = TextField;

}  // namespace parlour
