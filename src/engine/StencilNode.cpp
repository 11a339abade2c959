/*
 * Records the children first and the stencil after them as a mask, then closes the group.
 */
#include "engine/StencilNode.h"

#include "engine/render/DrawList.h"

namespace parlour {

StencilNode::StencilNode(std::unique_ptr<Node> stencil) : stencil_(addChild(std::move(stencil))) {
  stencil_->setVisible(false);
}

void StencilNode::drawTree(DrawList& list, const Brush& inherited) {
  list.beginStencilled();
  Node::drawTree(list, inherited);
  list.beginStencil(threshold_);
  // Only the transform is passed on, so an inherited colour does not alter the mask.
  if (stencil_) visitOther(*stencil_, list, {inherited.transform});
  list.endStencilled(inverted_);
}

}  // namespace parlour
