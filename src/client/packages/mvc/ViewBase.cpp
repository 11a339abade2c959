#include "client/packages/mvc/ViewBase.h"

#include <algorithm>

#include "engine/Stage.h"

namespace parlour {

ViewBase::ViewBase(std::string_view layoutFile) {
  createResoueceNode(layoutFile);
  stretchToScreen(this);
  const float cover = std::max(scalezhengx(), stage().size().height / kDesignSize.height);
  if (Node* background = layout()->findChild("bg")) background->setScale({cover / scalezhengx(), cover});
}

}  // namespace parlour
