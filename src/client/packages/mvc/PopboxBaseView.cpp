/*
 * Builds a popup from a screen-sized backdrop and a layout centred above it. Backdrop taps always
 * reach `onBackdropTap`, which decides whether to close.
 */
#include "client/packages/mvc/PopboxBaseView.h"

#include "engine/Stage.h"

namespace parlour {
namespace {

constexpr int kLayoutZOrder = 10;
constexpr Color kDimming{0, 0, 0, 180};

}  // namespace

PopboxBaseView::PopboxBaseView(std::string_view layoutFile, Backdrop backdrop) : backdrop_(add<Panel>(stage().size())) {
  backdrop_->setName("layer");
  backdrop_->setAnchor({0.5, 0.5});
  backdrop_->setPosition(stage().center());
  if (backdrop == Backdrop::Dimmed) backdrop_->setFill(kDimming);
  backdrop_->onTap([this] { onBackdropTap(); });

  // Must come before `centerLayout`, which uses the layout without a check.
  createResoueceNode(layoutFile);
  centerLayout();
}

void PopboxBaseView::centerLayout() {
  layout()->removeChild("layer");  // a layout's own backdrop would not fit the screen
  layout()->setAnchor({0.5, 0.5});
  layout()->setPosition(stage().center());
  layout()->setZOrder(kLayoutZOrder);
}

void PopboxBaseView::onBackdropTap() {
  // Read at each tap, so the setting can change while the popup is open.
  if (!enableTouchBGClose_) return;
  AudioUtils->playCloseWindow();
  close();
}

}  // namespace parlour
