#pragma once

#include "engine/Node.h"

namespace parlour {

// Shows its children only where its stencil is drawn or, inverted, only where it is not.
class StencilNode : public Node {
 public:
  // The stencil is never shown itself. It is placed in this node's space, like a child.
  explicit StencilNode(std::unique_ptr<Node> stencil);

  Node* stencil() const { return stencil_.get(); }
  void setInverted(bool inverted) { inverted_ = inverted; }
  // The stencil covers where its pictures are more opaque than this share.
  void setAlphaThreshold(float threshold) { threshold_ = threshold; }

 protected:
  void drawTree(DrawList& list, const Brush& inherited) override;

 private:
  Handle<Node> stencil_;
  bool inverted_ = false;
  float threshold_ = 0.5f;
};

}  // namespace parlour
