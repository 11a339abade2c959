#pragma once

#include "client/packages/mvc/View.h"
#include "engine/widgets/Panel.h"

namespace parlour {

enum class Backdrop { Dimmed, Clear };

// The base of popups: the layout in the middle of the screen, over a backdrop that takes every touch the layout's
// own widgets leave. A layout without a size is drawn around its origin.
class PopboxBaseView : public View {
 public:
  // Whether a tap on the backdrop closes the popup. By default it does not.
  void setEnableTouchBGClose(bool enable) { enableTouchBGClose_ = enable; }

 protected:
  explicit PopboxBaseView(std::string_view layoutFile, Backdrop backdrop = Backdrop::Dimmed);

  Panel* backdrop() const { return backdrop_; }
  // Stretches a part of the popup to the screen's width, as a full screen is.
  void updateView_sp(Node* node) { stretchToScreen(node); }

 private:
  void centerLayout();
  void onBackdropTap();

  Panel* backdrop_;
  bool enableTouchBGClose_ = false;
};

}  // namespace parlour
