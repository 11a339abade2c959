/*
 * Holds a state that the end of a touch flips before the handler is called, so the handler may
 * read it or set it back. Drawing looks the state up each time, which is why `setSelected` has
 * nothing else to do.
 */
#pragma once

#include "engine/widgets/Sprite.h"

namespace parlour {

// A box that toggles its mark when tapped.
class CheckBox : public Sprite {
 public:
  explicit CheckBox(std::string_view box = {}, std::string_view mark = {});

  void setMarkImage(std::string_view image);
  bool selected() const { return selected_; }
  void setSelected(bool selected) { selected_ = selected; }
  // Reports taps only, never `setSelected`.
  void onChange(std::function<void(bool selected)> handler) { onChange_ = std::move(handler); }

 protected:
  std::unique_ptr<Node> copy() const override { return std::make_unique<CheckBox>(*this); }
  void draw(DrawList& list, const Brush& brush) override;
  void react(TouchPhase phase, const Touch& touch) override;

 private:
  // While this is null, taps still flip the state, but only the box is drawn.
  const Frame* mark_ = nullptr;
  bool selected_ = false;
  Callback<bool> onChange_;
};

}  // namespace parlour
