#pragma once

#include "engine/widgets/LoadingBar.h"

namespace parlour {

// A track with a bar and a thumb that the finger sets to a whole percentage. Its own picture is the track.
class Slider : public LoadingBar {
 public:
  explicit Slider(std::string_view track = {}, std::string_view bar = {}, std::string_view thumb = {});

  // Both report the finger only, never `setPercent`.
  void onChange(std::function<void(int percent)> handler) { onChange_ = std::move(handler); }
  void onRelease(std::function<void(int percent)> handler) { onRelease_ = std::move(handler); }

 protected:
  std::unique_ptr<Node> copy() const override { return std::make_unique<Slider>(*this); }
  void draw(DrawList& list, const Brush& brush) override;
  void react(TouchPhase phase, const Touch& touch) override;
  Rect touchArea() const override;

 private:
  const Frame* bar_;
  const Frame* thumb_;
  Callback<int> onChange_;
  Callback<int> onRelease_;
};

}  // namespace parlour
