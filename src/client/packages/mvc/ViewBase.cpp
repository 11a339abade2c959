/*
 * Stretches a full screen horizontally and can clear away all other open views.
 */
#include "client/packages/mvc/ViewBase.h"

#include <algorithm>

#include "client/app/UIManager.h"
#include "engine/Stage.h"

namespace parlour {

ViewBase::ViewBase(std::string_view layoutFile) {
  createResoueceNode(layoutFile);
  stretchToScreen(this);
  // At 1624 x 750 the stretch is about 1.22, so "bg" gets 1 across and 1.22 down, which the
  // stretched view shows as 1.22 both ways.
  const float cover = std::max(scalezhengx(), stage().size().height / kDesignSize.height);
  if (Node* background = layout()->findChild("bg")) background->setScale({cover / scalezhengx(), cover});
}

void ViewBase::showWithScene(double fadeSeconds) {
  for (const std::string& path : UIManager->openPaths()) {
    if (path != name()) UIManager->closeUI(path);
  }
  setVisible(true);
  if (fadeSeconds <= 0) return;
  setOpacity(0);
  runAction(act::fadeIn(fadeSeconds));
}

}  // namespace parlour
