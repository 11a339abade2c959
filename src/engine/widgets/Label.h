#pragma once

#include <string>

#include "engine/widgets/Widget.h"

namespace parlour {

// Any widget that shows a text, whatever it is drawn with. Its size follows at once when the text is set.
class Label : public Widget {
 public:
  const std::string& text() const { return text_; }
  void setText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    layOut();
  }
  std::string displayedText() const override { return text_; }

 protected:
  virtual void layOut() = 0;

 private:
  std::string text_;
};

}  // namespace parlour
